#include "platform/paint/paintable.h"

#include <bit>
#include <utility>

#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

// A stamp reaches a little past its radius, in radii, so that it keeps its outline on a curved surface.
constexpr float kReach = 1.1f;
constexpr float kEdgeSharpness = 8;

Texture Resized(Texture picture, int size) {
  if (picture.Width() == size && picture.Height() == size) return picture;
  Texture resized{size, size};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) resized.At(x, y) = Pixel::From(picture.Sample((Vec2(x, y) + 0.5f) / float(size)));
  }
  return resized;
}

// How much a stamp covers each point of space.
class Footprint {
 public:
  Footprint(const Texture* shape, Vec3 centre, Quat rotation, float radius)
      : shape_(shape),
        centre_(centre),
        right_(rotation * Vec3{0.5f / radius, 0, 0}),
        down_(rotation * Vec3{0, -0.5f / radius, 0}),
        perSquaredRadius_(1 / (radius * radius)) {}

  // From 0 to 255. This runs for every pixel of every stamp, hence the plain arithmetic.
  int CoverAt(const Vec3& place) const {
    const float x = place.x - centre_.x, y = place.y - centre_.y, z = place.z - centre_.z;
    const float inside = (kReach * kReach - (x * x + y * y + z * z) * perSquaredRadius_) * kEdgeSharpness;
    if (inside <= 0) return 0;
    const float u = 0.5f + x * right_.x + y * right_.y + z * right_.z,
                v = 0.5f + x * down_.x + y * down_.y + z * down_.z;
    if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) return 0;
    const int alpha = shape_ ? shape_->At(int(u * shape_->Width()), int(v * shape_->Height())).a : 255;
    return inside < 1 ? int(alpha * inside) : alpha;
  }

 private:
  const Texture* shape_;
  Vec3 centre_, right_, down_;
  float perSquaredRadius_;
};

Pixel Blended(Pixel under, Pixel over, int cover) {
  const auto channel = [cover](int from, int to) {
    return std::uint8_t((from * (255 - cover) + to * cover + 127) / 255);
  };
  return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b), channel(under.a, over.a)};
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
  if (session_) session_->surface = std::make_unique<SurfaceMap>(session_->view->Snapshot(), size_, size_);
}

void Paintable::Stamp(const Decal& decal, Vec3 point, Quat rotation) {
  if (!session_ || !session_->surface) return;
  const Vec3 centre = Object().ToLocal(point);
  const float radius = decal.radius / Object().Scale().x;
  if (!(radius > 0)) return;
  const Footprint footprint{decal.shape.get(), centre, glm::inverse(Object().Rotation()) * rotation, radius};
  const bool erasing = decal.blend == Decal::Blend::RestoreUnpainted;
  const Pixel paint = Pixel::From(decal.color.WithAlpha(1));
  Pixel* const pixels = session_->canvas->Pixels().data();
  const Pixel* const unpainted = session_->unpainted.Pixels().data();

  PixelRect changed;
  for (const SurfaceMap::Face* face : session_->surface->FacesAround(centre, radius * kReach)) {
    changed = changed.Joined(face->area);
    for (const auto& [place, index] : face->texels) {
      const Pixel wanted = erasing ? unpainted[index] : paint;
      // Most of a stamp was covered by the one before it.
      if (std::bit_cast<std::uint32_t>(pixels[index]) == std::bit_cast<std::uint32_t>(wanted)) continue;
      if (const int cover = footprint.CoverAt(place)) pixels[index] = Blended(pixels[index], wanted, cover);
    }
  }
  session_->canvas->MarkChanged(changed);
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
