#pragma once

#include <string>

#include "platform/runtime/math.h"

// A figure's left is at +x. Paired bones end in ".L" and ".R", and one side is the other mirrored in x.
namespace brawnik {

inline const Vec3 kMirrorPlace{-1, 1, 1};
inline const Vec3 kMirrorAngles{1, -1, -1};

// A bone in the middle is its own other side.
inline std::string OtherSide(std::string bone) {
  if (bone.ends_with(".L") || bone.ends_with(".R")) bone.back() = bone.back() == 'L' ? 'R' : 'L';
  return bone;
}

}  // namespace brawnik
