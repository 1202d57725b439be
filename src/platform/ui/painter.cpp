/*
 * Turns shapes, pictures and text in a widget's units into quads of a draw list. A frame runs from
 * BeginFrame through a BeginCanvas and the drawing calls for each canvas to EndFrame, which
 * decides where each canvas is drawn. The drawing calls end in Quad, directly or by way of Solid
 * or Sliced; colours pass through Ink for the pen's opacity and greying, and Quad applies the
 * pen's transform and clip. Each quad carries an alpha ramp, a slope and an offset, by which the
 * texture's alpha becomes an edge of the wanted sharpness.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <numbers>

#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"

namespace brawnik::ui {
namespace {

using Corners = Painter::Corners;

// A slope of 1 and no offset leave the texture's alpha as it is.
constexpr Vec2 kKeepAlpha{1, 0};
// In software rendering an area of this many pixels costs more to texture than a draw call of its own does.
constexpr float kFlatArea = 60'000;

// Counter-clockwise from the bottom left; places, texture coordinates and inks must all keep this
// order.
Corners CornersOf(const Rect& rect) { return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}; }

template <class T>
std::array<T, 4> Four(const T& value) {
  return {value, value, value, value};
}

bool IsOpaque(const std::array<Pixel, 4>& inks) {
  return std::ranges::all_of(inks, [](const Pixel& ink) { return ink.a == 255; });
}

// The same part of `to` as `part` is of `whole`.
Rect Corresponding(const Rect& part, const Rect& whole, const Rect& to) {
  const Vec2 ratio = to.Size() / whole.Size();
  return {to.min + (part.min - whole.min) * ratio, to.min + (part.max - whole.min) * ratio};
}

// Turns the atlas's corner into an edge that fades over `fade` units and ends `radius` units from its centre.
Vec2 CornerRamp(float radius, float fade) {
  // The ramp gives 0 at the rim's alpha and radius / fade at alpha 1. With radius 11 and fade 2,
  // and alpha falling evenly from the centre, it passes 1 at 9 units, a half at 10 and 0 at 11.
  const float slope = radius / fade / (1 - Atlas::kCornerRimAlpha);
  return {slope, -slope * Atlas::kCornerRimAlpha};
}

}  // namespace

// The offset is in the pen's current units, so a Scale made earlier applies to it.
void Painter::Pen::Move(Vec2 offset) { toScreen[2] = toScreen * Vec3{offset, 1}; }

void Painter::Pen::Scale(float factor) {
  toScreen[0] *= factor;
  toScreen[1] *= factor;
}

// The division matters for projective canvases, where z varies from point to point.
Vec2 Painter::Pen::ToScreen(Vec2 point) const {
  const Vec3 projected = toScreen * Vec3{point, 1};
  return Vec2{projected} / projected.z;
}

// Takes all four corners, as a turned or projected box may have its extremes at any of them.
Rect Painter::Pen::ScreenBounds(const Rect& rect) const {
  Rect bounds{ToScreen(rect.min), ToScreen(rect.min)};
  for (const Vec2& corner : CornersOf(rect)) {
    const Vec2 point = ToScreen(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

void Painter::BeginFrame(Vec2 screen) {
  screen_ = screen;
  // Must come before Clear, which otherwise keeps the last canvas of the old frame.
  canvases_.clear();
  Clear();
  atlas_.PrepareNext();
}

void Painter::BeginCanvas(bool changesOften, bool soft) {
  canvases_.push_back({list_.batches.size(), changesOften, soft});
}

void Painter::EndFrame() {
  PlaceCanvases();
  atlas_.DropIdleSprites();
}

// Soft ones that change often go into the 3D picture when nothing before them reaches any of their quads. Of the rest,
// those that change often and come before all others are drawn under the kept UI. Any other goes over it, when no kept
// quad after it reaches any of its own.
void Painter::PlaceCanvases() {
  // Running totals: batches of 3, 1 and 4 quads give 0, 3, 4, 8, so a canvas's quads are found
  // from its first batch and the next canvas's.
  std::vector<std::size_t> firstQuads{0};
  for (const DrawList::Batch& batch : list_.batches) firstQuads.push_back(firstQuads.back() + batch.quads);
  const auto quadsOf = [&](std::size_t part) {
    const std::size_t end = part + 1 < canvases_.size() ? canvases_[part + 1].firstBatch : list_.batches.size();
    return std::pair{firstQuads[canvases_[part].firstBatch], firstQuads[end]};
  };
  const auto place = [&](std::size_t part, DrawList::Place where) {
    const std::size_t end = part + 1 < canvases_.size() ? canvases_[part + 1].firstBatch : list_.batches.size();
    for (std::size_t batch = canvases_[part].firstBatch; batch < end; ++batch) list_.batches[batch].place = where;
  };
  const auto reaches = [&](std::size_t part, const std::vector<Rect>& rects) {
    const auto [first, end] = quadsOf(part);
    for (std::size_t quad = first; quad < end; ++quad) {
      const Rect bounds = list_.QuadBounds(quad);
      if (std::ranges::any_of(rects, [&](const Rect& rect) { return !bounds.ClippedTo(rect).Empty(); })) return true;
    }
    return false;
  };
  const auto addBounds = [&](std::size_t part, std::vector<Rect>& rects) {
    const auto [first, end] = quadsOf(part);
    for (std::size_t quad = first; quad < end; ++quad) rects.push_back(list_.QuadBounds(quad));
  };
  const auto soft = [&](std::size_t part) { return canvases_[part].changesOften && canvases_[part].soft; };

  // What comes after the last soft canvas need not be looked at.
  std::size_t softEnd = canvases_.size();
  while (softEnd > 0 && !soft(softEnd - 1)) --softEnd;
  std::vector<bool> inPicture(canvases_.size());
  std::vector<Rect> before;
  for (std::size_t part = 0; part < softEnd; ++part) {
    // A soft canvas that overlaps an earlier one outside the picture must stay out of it too, or
    // it would slip beneath that one.
    inPicture[part] = soft(part) && !reaches(part, before);
    if (inPicture[part]) {
      place(part, DrawList::Place::Picture);
    } else {
      addBounds(part, before);
    }
  }

  std::size_t front = 0;
  // Batches from before the first canvas belong to none, and a canvas placed under the rest would
  // wrongly pass beneath them.
  if (!canvases_.empty() && canvases_.front().firstBatch == 0) {
    for (; front < canvases_.size() && (inPicture[front] || canvases_[front].changesOften); ++front) {
      if (!inPicture[front]) place(front, DrawList::Place::Under);
    }
  }
  std::vector<Rect> keptAfter;
  // Runs backwards, so that keptAfter holds the quads of the kept canvases that follow. A changing
  // canvas that one of them overlaps stays kept, and its own quads then hold back earlier canvases
  // in turn.
  for (std::size_t part = canvases_.size(); part-- > front;) {
    if (inPicture[part]) continue;
    if (canvases_[part].changesOften && !reaches(part, keptAfter)) {
      place(part, DrawList::Place::Over);
      continue;
    }
    addBounds(part, keptAfter);
  }
}

// What covers the screen may come in the middle of a canvas, which then begins the list.
void Painter::Clear() {
  list_.coversScreen = false;
  // The batches are about to go, so the current canvas restarts at batch 0 and the earlier ones
  // are forgotten.
  if (!canvases_.empty()) canvases_ = {{0, canvases_.back().changesOften, canvases_.back().soft}};
  list_.vertices.clear();
  list_.batches.clear();
  list_.opaqueQuads.clear();
}

void Painter::RoundedRect(const Shape& shape, const Tint& tint) {
  const Vec2 size = shape.rect.Size();
  if (size.x <= 0 || size.y <= 0) return;
  if (shape.radius <= 0 && shape.blur <= 0) return Solid(shape.rect, Inks(tint, shape.rect, shape.rect, true));

  // A fade of at least one screen pixel smooths the edge even without blur.
  const float fade = std::max(shape.blur, 1 / PixelsPerUnit());
  const float radius = std::min({std::max(shape.radius, fade / 2), size.x / 2, size.y / 2});
  const Rect middle{shape.rect.min + radius, shape.rect.max - radius};
  // The fade lies half inside and half outside the true edge, so the quads reach half a fade
  // beyond the rectangle.
  const float reach = radius + fade / 2;
  const Atlas::Region& corner = atlas_.Corner();
  // The one corner picture is mirrored into all four corners, its opaque point toward the middle.
  // For a shell of 3, fade 1 and reach 10, the edge cells are drawn to (3 + 2) / 10 = half their
  // depth.
  Sliced(corner.page,
         {{middle.min - reach, middle.min, middle.max, middle.max + reach},
          {corner.uv.max, corner.uv.min, corner.uv.min, corner.uv.max},
          shape.shell > 0 ? std::min((shape.shell + 2 * fade) / reach, 1.f) : 1},
         CornerRamp(reach, fade), tint, true);
  // The gradient is measured over the same grown box as in Sliced, or the colours would jump where
  // the middle begins.
  if (shape.shell <= 0) Solid(middle, Inks(tint, {middle.min - reach, middle.max + reach}, middle, true));
}

void Painter::Pie(const Rect& rect, float share, Color color) {
  const float fade = 1 / PixelsPerUnit();
  const float radius = std::min(rect.Size().x, rect.Size().y) / 2 + fade / 2;
  const Atlas::Region& corner = atlas_.Corner();
  // A point on the edge of a square of half side 1, clockwise from the top: 1 gives the corner {1,
  // 1}, 2 gives {1, 0}. The ramp then cuts the disc out of the square.
  const auto onSquare = [](float eighths) {
    const float angle = eighths * std::numbers::pi_v<float> / 4;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  // A share of 0.3 is 2.4 eighths: two whole triangles and one that stops at 2.4. Within an eighth
  // the square's edge is straight and the mirrored coordinates never cross an axis.
  for (float eighth = 0; eighth < share * 8; ++eighth) {
    const Vec2 from = onSquare(eighth), to = onSquare(std::min(eighth + 1, share * 8));
    Corners places{Vec2{}, from, to, to}, uvs;
    for (int i = 0; i < 4; ++i) {
      uvs[i] = corner.uv.min + glm::abs(places[i]) * corner.uv.Size();
      places[i] = rect.Center() + places[i] * radius;
    }
    Quad(corner.page, places, uvs, CornerRamp(radius, fade), Four(Ink(color, true)));
  }
}

void Painter::Gradient(const Rect& rect, const std::array<Color, 4>& colors) {
  Solid(rect, {Ink(colors[0], true), Ink(colors[1], true), Ink(colors[2], true), Ink(colors[3], true)});
}

void Painter::Line(std::span<const Vec2> points, float width, Color color) {
  const float fade = 1 / PixelsPerUnit();
  const float reach = (width + fade) / 2;
  const Atlas::Region& corner = atlas_.Corner();
  const Vec2 middle = corner.uv.min, rim{corner.uv.max.x, corner.uv.min.y};
  // The direction at a point runs from its previous neighbour to its next, so two segments share
  // their rim there and no gap opens at a bend. The floor avoids a division by zero when those
  // neighbours coincide; the offset is then zero.
  const auto across = [&](std::size_t i) {
    const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    return Vec2{-along.y, along.x} * (reach / std::max(glm::length(along), 1e-6f));
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // One strip to each side, because the texture fades from the middle line outward. The ends of
    // the line are cut straight, without a fade.
    for (const float side : {-1.f, 1.f}) {
      Quad(corner.page, {points[i], points[i + 1], points[i + 1] + across(i + 1) * side, points[i] + across(i) * side},
           {middle, middle, rim, rim}, CornerRamp(reach, fade), Four(Ink(color, true)));
    }
  }
}

const Atlas::Region& Painter::Sprite(const std::string& name, float units) {
  // Uses restScale and not the current transform, so a tween of the scale does not ask for a new
  // size in each frame.
  return atlas_.Sprite(name, units * pen.restScale);
}

void Painter::Picture(const Atlas::Region& picture, const Rect& rect, const Rect& part, const Tint& tint) {
  if (!picture.page || part.Size().x <= 0 || part.Size().y <= 0) return;
  // The texture coordinates are cut in the same proportion as the rectangle, so a half-filled
  // picture shows its half and is not squeezed.
  Quad(picture.page, CornersOf(part), CornersOf(Corresponding(part, rect, picture.uv)), kKeepAlpha,
       Inks(tint, rect, part, false));
}

void Painter::Frame(const Atlas::Region& picture, const Rect& rect, float corner, const Tint& tint) {
  if (!picture.page) return;
  // In a box too small for two corners they shrink until they meet, on each axis by itself: a
  // corner of 12 in a height of 16 becomes 8.
  const Vec2 inset = glm::min(Vec2{corner}, rect.Size() / 2.f);
  Sliced(picture.page,
         {{rect.min, rect.min + inset, rect.max - inset, rect.max},
          {picture.uv.min, picture.uv.Center(), picture.uv.Center(), picture.uv.max}},
         kKeepAlpha, tint, false);
}

void Painter::Glyphs(const TextLayout& layout, float weight, Vec2 offset, Color color) {
  const float pixelsPerEm = layout.size * PixelsPerUnit();
  if (pixelsPerEm < 1) return;
  // The field ends at its reach, and the edge must have faded out by then.
  const float halfPixel = std::min(0.5f / pixelsPerEm, Font::kReach);
  // A heavier weight would need distances that the field does not hold, and its edge would be cut
  // off square.
  weight = std::min(weight, Font::kReach - halfPixel);
  const float slope = Font::kReach / halfPixel;
  // Alpha 0.5 becomes 0.5 at no weight: at 20 pixels to an em, halfPixel is 0.025 and the ramp
  // {10, -4.5}, which runs from 0 at alpha 0.45 to 1 at 0.55. A weight of 0.05 raises the offset
  // to -3.5, which moves the edge out to alpha 0.4.
  const Vec2 ramp{slope, 0.5f - slope / 2 + weight / halfPixel / 2};
  // The ramp gives nothing in this outer margin of the field, so the quad is drawn without it.
  const float unused = Font::kReach - weight - halfPixel;
  const std::array<Pixel, 4> inks = Four(Ink(color, true));

  for (const auto& [id, place] : layout.glyphs) {
    const Atlas::Glyph& glyph = atlas_.GlyphOf(id);
    if (!glyph.region.page) continue;
    const Rect used{glyph.bounds.min + unused, glyph.bounds.max - unused};
    Quad(glyph.region.page,
         CornersOf({place + offset + used.min * layout.size, place + offset + used.max * layout.size}),
         CornersOf(Corresponding(used, glyph.bounds, glyph.region.uv)), ramp, inks);
  }
}

bool Painter::FillsScreen(const Rect& rect) const {
  const Rect bounds = pen.ScreenBounds(rect);
  // A turned box can leave screen corners bare although its bounds reach them all.
  const bool upright = pen.toScreen[0].y == 0 && pen.toScreen[0].z == 0 && pen.toScreen[1].z == 0;
  // The most that the box falls short on any side, in pixels; below 0 it overlaps. Less than a
  // quarter of a pixel is let pass.
  const Vec2 gap = glm::max(bounds.min, screen_ - bounds.max);
  return upright && !pen.clip && std::max(gap.x, gap.y) < 0.25f;
}

float Painter::PixelsPerUnit() const {
  // Measured along one unit of y at the pen's origin, so under perspective it is only an estimate
  // elsewhere. The floor keeps the fades, which divide by it, finite.
  return std::max(glm::distance(pen.ToScreen({0, 0}), pen.ToScreen({0, 1})), 1e-3f);
}

// Shapes and text can be greyed; a picture, whose colours are its own, is faded instead.
Pixel Painter::Ink(Color color, bool canGrey) const {
  color.a *= pen.opacity;
  if (!pen.greyed) return Pixel::From(color);
  if (!canGrey) return Pixel::From(color.WithAlpha(color.a * 0.65f));
  // The weights add up to 1, so a grey keeps its lightness before it is cooled: 0.5 becomes
  // {0.485, 0.5, 0.56}.
  const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
  return Pixel::From({light * 0.97f, light, light * 1.12f, color.a});
}

std::array<Pixel, 4> Painter::Inks(const Tint& tint, const Rect& whole, const Rect& part, bool canGrey) const {
  // The height is taken as a share of the whole shape, so pieces of it join without a step: a part
  // from 25 to 50 in a whole of 0 to 100 starts a quarter of the way up the gradient and ends at
  // half.
  const auto at = [&](float y) { return Ink(Mix(tint.bottom, tint.top, (y - whole.min.y) / whole.Size().y), canGrey); };
  const Pixel bottom = at(part.min.y), top = at(part.max.y);
  return {bottom, bottom, top, top};
}

// The eight cells around the middle.
void Painter::Sliced(const TextureRef& texture, const Slices& slices, Vec2 alphaRamp, const Tint& tint, bool canGrey) {
  // Takes its lines by value, as it shifts them for an edge cell: 0, 10, 90, 100 with an edgeShare
  // of 0.5 become 0, 5, 95, 100. Places and texture coordinates go through the same cut, so the
  // texture keeps its scale.
  const auto cell = [&slices](Corners lines, int x, int y) {
    if (x == 1 || y == 1) {
      const int across = x == 1 ? 1 : 0;
      lines[1][across] = Mix(lines[0][across], lines[1][across], slices.edgeShare);
      lines[2][across] = Mix(lines[3][across], lines[2][across], slices.edgeShare);
    }
    return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
  };
  for (int y = 0; y < 3; ++y) {
    const std::array<Pixel, 4> inks =
        Inks(tint, {slices.places[0], slices.places[3]}, cell(slices.places, 0, y), canGrey);
    for (int x = 0; x < 3; ++x) {
      const Rect place = cell(slices.places, x, y);
      // Cells along an axis are empty when the two corners meet there, as on a pill.
      if ((x == 1 && y == 1) || place.Size().x <= 0 || place.Size().y <= 0) continue;
      Quad(texture, CornersOf(place), CornersOf(cell(slices.uvs, x, y)), alphaRamp, inks);
    }
  }
}

void Painter::Solid(const Rect& rect, const std::array<Pixel, 4>& inks) {
  const Vec2 pixels = rect.Size() * PixelsPerUnit();
  if (pixels.x <= 0 || pixels.y <= 0) return;
  // Nothing drawn before can show through, so the list starts again from here. This must come
  // before the quad's index is noted below, as Clear empties the vertices it is counted from.
  if (IsOpaque(inks) && FillsScreen(rect)) {
    Clear();
    list_.coversScreen = true;
  }
  // A small one takes its colour from the atlas, so as to share a draw call with what is near it; its ramp makes it
  // opaque all the same.
  if (IsOpaque(inks)) list_.opaqueQuads.push_back(list_.vertices.size() / 4);
  const Atlas::Region& corner = atlas_.Corner();
  // 300 by 250 pixels make 75,000, above kFlatArea, and go untextured; 200 by 200 make 40,000 and
  // use the corner's page.
  Quad(pixels.x * pixels.y > kFlatArea ? nullptr : corner.page, CornersOf(rect), Four(corner.uv.min), {0, 1}, inks);
}

void Painter::Quad(const TextureRef& texture, const Corners& places, const Corners& uvs, Vec2 alphaRamp,
                   const std::array<Pixel, 4>& inks) {
  if (std::ranges::all_of(inks, [](const Pixel& ink) { return ink.a == 0; })) return;
  const bool opaque = !texture && IsOpaque(inks);
  const DrawList::Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
  // A canvas's first quad opens a batch even when all else matches, because PlaceCanvases can only
  // place whole batches.
  if (!last || last->texture != texture || last->opaque != opaque || last->clip != pen.clip ||
      (!canvases_.empty() && canvases_.back().firstBatch == list_.batches.size())) {
    list_.batches.push_back({texture, opaque, pen.clip});
  }
  ++list_.batches.back().quads;
  // The transform is applied here, so the pen may change freely between quads of one batch; only
  // its clip splits them.
  for (int i = 0; i < 4; ++i) list_.vertices.push_back({pen.ToScreen(places[i]), uvs[i], alphaRamp, inks[i]});
}

}  // namespace brawnik::ui
