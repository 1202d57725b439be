#pragma once

namespace brawnik {

// Large blocks (pictures, render targets) go back to the system as soon as they are freed, instead of staying in the
// process's heap, where the smaller blocks around them can hold their pages for as long as the game runs. Call it
// once, early.
void ReturnLargeBlocksWhenFreed();

}  // namespace brawnik
