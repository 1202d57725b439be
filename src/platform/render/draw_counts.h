/*
 * Tallies draw calls and triangles, both starting from zero.
 */
#pragma once

namespace brawnik {

struct DrawCounts {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace brawnik
