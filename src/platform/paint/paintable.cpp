#include "platform/paint/paintable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

// A stamp reaches a little past its radius, in radii, so that it keeps its outline on a curved surface.
constexpr float kReach = 1.1f;
constexpr float kEdgeSharpness = 8;

// What all pixels of a patch are known to hold, while the canvas has not changed since the last stamp.
constexpr std::uint64_t kNothingKnown = 0, kAllUnpainted = 1;
constexpr std::uint64_t AllOf(Pixel paint) { return std::uint64_t{1} << 32 | std::bit_cast<std::uint32_t>(paint); }

Texture Resized(Texture picture, int size) {
  if (picture.Width() == size && picture.Height() == size) return picture;
  Texture resized{size, size};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) resized.At(x, y) = Pixel::From(picture.Sample((Vec2(x, y) + 0.5f) / float(size)));
  }
  return resized;
}

}  // namespace

// A decal's shape as stamps read it: its alpha alone, which is quicker to look up, and how far from its middle it is
// painted at all and painted fully, in widths of the shape.
class StampShape {
 public:
  explicit StampShape(const TextureRef& texture) : texture_(texture) {
    if (!texture) return;
    version_ = texture->Version();
    const Texture drawn = texture->Drawn();
    if (drawn.Pixels().empty()) {
      alpha[0] = 0;
      reach = solidReach = 0;
      return;
    }
    width = drawn.Width();
    height = drawn.Height();
    alpha.resize(drawn.Pixels().size());
    std::ranges::transform(drawn.Pixels(), alpha.begin(), &Pixel::a);
    // The nearest and the farthest distance from the middle of a row or column of pixels.
    const auto span = [](int pixel, int pixels) {
      const float from = pixel / float(pixels) - 0.5f, to = (pixel + 1) / float(pixels) - 0.5f;
      return std::pair{from < 0 && to > 0 ? 0 : std::min(std::abs(from), std::abs(to)),
                       std::max(std::abs(from), std::abs(to))};
    };
    float reached = 0, solid = 0.25f;  // squared
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint8_t a = alpha[static_cast<std::size_t>(y) * width + x];
        const auto [nearX, farX] = span(x, width);
        const auto [nearY, farY] = span(y, height);
        if (a > 0) reached = std::max(reached, farX * farX + farY * farY);
        if (a < 255) solid = std::min(solid, nearX * nearX + nearY * nearY);
      }
    }
    reach = std::sqrt(reached);
    solidReach = std::sqrt(solid);
  }

  bool IsOf(const TextureRef& texture) const {
    return texture_ == texture && (!texture || version_ == texture->Version());
  }

  int width = 1, height = 1;
  std::vector<std::uint8_t> alpha{255};  // without a texture, the whole circle
  float reach = std::sqrt(0.5f), solidReach = 0.5f;

 private:
  TextureRef texture_;
  std::uint64_t version_ = 0;
};

namespace {

// How much a stamp covers each point of space.
class Footprint {
 public:
  enum class Cover { None, Part, Full };

  Footprint(const StampShape& shape, Vec3 centre, Quat rotation, float radius)
      : alpha_(shape.alpha.data()),
        shapeWidth_(shape.width),
        shapeHeight_(shape.height),
        centre_(centre),
        right_(rotation * Vec3{0.5f / radius, 0, 0}),
        down_(rotation * Vec3{0, -0.5f / radius, 0}),
        perSquaredRadius_(1 / (radius * radius)),
        perRadius_(0.5f / radius),
        // The margins are wider than any rounding.
        reach_(kReach * radius * 1.001f),
        fullReach_(std::sqrt(kReach * kReach - 1 / kEdgeSharpness) * radius * 0.999f),
        shapeReach_(shape.reach + 0.001f),
        solidReach_(shape.solidReach - 0.001f) {}

  // From 0 to 255. This runs for every pixel of every stamp, hence the plain arithmetic. It has no branches: along
  // the edge of a stamp they would go either way from one pixel to the next.
  int CoverAt(const Vec3& place) const {
    const float x = place.x - centre_.x, y = place.y - centre_.y, z = place.z - centre_.z;
    const float inside = (kReach * kReach - (x * x + y * y + z * z) * perSquaredRadius_) * kEdgeSharpness;
    const float u = 0.5f + x * right_.x + y * right_.y + z * right_.z,
                v = 0.5f + x * down_.x + y * down_.y + z * down_.z;
    const bool onShape = (u >= 0) & (u < 1) & (v >= 0) & (v < 1);
    const int alpha = alpha_[Sample(v, shapeHeight_) * shapeWidth_ + Sample(u, shapeWidth_)];
    return (inside > 0) & onShape ? int(alpha * std::min(inside, 1.f)) : 0;
  }

  // How CoverAt covers all of a ball: fully, not at all, or in part, which is all that can be said of the rest.
  Cover CoverOf(const Vec3& place, float radius) const {
    const float x = place.x - centre_.x, y = place.y - centre_.y, z = place.z - centre_.z;
    const float squared = x * x + y * y + z * z;
    if (squared >= (reach_ + radius) * (reach_ + radius)) return Cover::None;
    const float u = x * right_.x + y * right_.y + z * right_.z, v = x * down_.x + y * down_.y + z * down_.z;
    const float across = u * u + v * v, acrossRadius = radius * perRadius_;
    if (across >= (shapeReach_ + acrossRadius) * (shapeReach_ + acrossRadius)) return Cover::None;
    const float inner = fullReach_ - radius, innerAcross = solidReach_ - acrossRadius;
    const bool full = inner >= 0 && squared <= inner * inner && innerAcross >= 0 && across <= innerAcross * innerAcross;
    return full ? Cover::Full : Cover::Part;
  }

 private:
  static int Sample(float along, int pixels) {
    return std::min(static_cast<int>((along >= 0 && along < 1 ? along : 0) * pixels), pixels - 1);
  }

  const std::uint8_t* alpha_;
  int shapeWidth_, shapeHeight_;
  Vec3 centre_, right_, down_;
  float perSquaredRadius_, perRadius_, reach_, fullReach_, shapeReach_, solidReach_;
};

// Leaves the pixel as it is where the cover is 0, or where it is already what is wanted. Two channels go at a time,
// each in 16 bits of a word, and dividing their sums by 255 is exact as (x + 1 + x / 256) / 256.
std::uint32_t Blended(std::uint32_t under, std::uint32_t over, std::uint32_t cover) {
  constexpr std::uint32_t kLow = 0x00FF00FF;
  const auto pair = [cover](std::uint32_t from, std::uint32_t to) {
    const std::uint32_t sum = from * (255 - cover) + to * cover + 0x007F007F;
    return ((sum + 0x00010001 + ((sum >> 8) & kLow)) >> 8) & kLow;
  };
  return pair(under & kLow, over & kLow) | pair((under >> 8) & kLow, (over >> 8) & kLow) << 8;
}

}  // namespace

void Paintable::Activate() {
  if (session_) return;
  MeshView* const view = Object().Get<MeshView>();
  if (!view) throw std::logic_error(Object().name + " has no mesh to paint on");
  session_.reset(new Session{.view = view, .given = view->material.texture, .canvas = std::make_shared<Texture>()});
  ClearTo(session_->given ? *session_->given : Texture{});
  ForgetUndoSteps();
  view->material.texture = session_->canvas;
}

void Paintable::Deactivate() {
  if (!session_) return;
  TextureRef& shown = session_->view->material.texture;
  if (shown == session_->canvas) shown = session_->given;
  session_.reset();
}

void Paintable::OnLateFrame() {
  if (!session_) return;
  TextureRef& shown = session_->view->material.texture;
  if (shown != session_->canvas) session_->given = std::exchange(shown, session_->canvas);
}

void Paintable::FitToPose() {
  if (!session_) return;
  session_->surface = std::make_unique<SurfaceMap>(session_->view->Snapshot(), size_, size_);
  session_->known.assign(session_->surface->Patches().size(), kNothingKnown);
}

void Paintable::Stamp(const Decal& decal, Vec3 point, Quat rotation) {
  if (!session_ || !session_->surface) return;
  const Vec3 centre = Object().ToLocal(point);
  const float radius = decal.radius / Object().Scale().x;
  if (!(radius > 0)) return;
  Session& session = *session_;
  if (!session.shape || !session.shape->IsOf(decal.shape)) session.shape = std::make_shared<StampShape>(decal.shape);
  const Footprint footprint{*session.shape, centre, glm::inverse(Object().Rotation()) * rotation, radius};
  const bool erasing = decal.blend == Decal::Blend::RestoreUnpainted;
  const Pixel paint = Pixel::From(decal.color.WithAlpha(1));
  Pixel* const pixels = session.canvas->Pixels().data();
  const Pixel* const unpainted = session.unpainted.Pixels().data();
  // Most of a stamp was covered by the one before it, often whole patches of it.
  std::vector<std::uint64_t>& known = session.known;
  if (session.knownVersion != session.canvas->Version()) std::ranges::fill(known, kNothingKnown);
  const std::uint64_t wantedAll = erasing ? kAllUnpainted : AllOf(paint);

  PixelRect changed;
  for (const SurfaceMap::Face* face : session.surface->FacesAround(centre, radius * kReach)) {
    if (footprint.CoverOf(face->centre, face->radius) == Footprint::Cover::None) continue;
    changed = changed.Joined(face->area);
    for (const SurfaceMap::Patch& patch : face->patches) {
      if (known[patch.id] == wantedAll) continue;
      const Footprint::Cover cover = footprint.CoverOf(patch.centre, patch.radius);
      if (cover == Footprint::Cover::None) continue;
      bool allWanted = true;
      if (cover == Footprint::Cover::Full) {
        for (const SurfaceMap::Texel& texel : patch.texels) {
          pixels[texel.index] = erasing ? unpainted[texel.index] : paint;
        }
      } else {
        for (const auto& [place, index] : patch.texels) {
          const std::uint32_t wanted = std::bit_cast<std::uint32_t>(erasing ? unpainted[index] : paint);
          const std::uint32_t now =
              Blended(std::bit_cast<std::uint32_t>(pixels[index]), wanted, footprint.CoverAt(place));
          pixels[index] = std::bit_cast<Pixel>(now);
          allWanted &= now == wanted;
        }
      }
      known[patch.id] = allWanted ? wantedAll : kNothingKnown;
    }
  }
  session.canvas->MarkChanged(changed);
  session.knownVersion = session.canvas->Version();
}

void Paintable::ClearTo(const Texture& picture) {
  if (!session_) return;
  session_->unpainted = Resized(picture.Drawn(), size_);
  Clear();
}

void Paintable::Clear() {
  if (!session_) return;
  *session_->canvas = session_->unpainted;
  // Mipmaps would have to be made again after every stamp.
  session_->canvas->filter = Texture::Filter::Smooth;
}

void Paintable::EndUndoStep() {
  if (session_) session_->history.Store(*session_->canvas);
}

void Paintable::ForgetUndoSteps() {
  if (session_) session_->history.Restart(*session_->canvas);
}

void Paintable::Undo() {
  if (session_) session_->history.Undo(*session_->canvas);
}

void Paintable::Redo() {
  if (session_) session_->history.Redo(*session_->canvas);
}

}  // namespace brawnik
