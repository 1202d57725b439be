#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/ui/draw_list.h"

namespace brawnik::ui {

// Finds where one frame's UI looks different from the last, so that a picture of the UI kept between frames is drawn
// again only there. It compares quads, not pixels: a quad that is new, gone, or moved marks its bounds, and so does
// every quad whose texture shows something new.
class DrawListChanges {
 public:
  // At most this many areas come back; nearby ones are joined.
  static constexpr std::size_t kMostAreas = 8;

  // The areas of the layer of `list` (its kept batches) to draw again, in screen points, or the whole screen
  // when nothing is known of the last list or its quads were drawn in another order. `unsteady` tells of a texture
  // whether what it shows may have changed without a change of its version, as a picture that the GPU alone draws into
  // does.
  std::vector<Rect> Compare(const DrawList& list, Vec2 screen,
                            const std::function<bool(const Texture&)>& unsteady = nullptr);
  // The next comparison gives the whole screen.
  void Forget() { known_ = false; }

 private:
  struct Quad {
    std::uint64_t key;
    Rect bounds;
    bool steady;
  };

  std::vector<Quad> last_;
  // The last list's textures, held so that no new one takes the address of one in the keys.
  std::vector<TextureRef> textures_;
  std::unordered_map<const Texture*, std::uint64_t> versions_;
  bool known_ = false;
};

}  // namespace brawnik::ui
