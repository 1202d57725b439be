#pragma once

namespace brawnik {

// Call before a GL context is made. On a machine of many cores, leaves a software renderer about half of them to draw
// on, unless the environment already says how many it may use. A GPU's driver takes no notice of this.
void BoundSoftwareDrawingThreads();

}  // namespace brawnik
