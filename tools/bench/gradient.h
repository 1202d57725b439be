#pragma once

namespace brawnik {

// The yardstick: the median frame of a program that only clears the screen and draws one gradient over it. It has
// none of the renderer's passes, fonts or pictures.
double GradientFrameMilliseconds();

}  // namespace brawnik
