/*
 * Draws a texture or sprite, or else a rounded box with outline and shadow, or a disc. Draw picks
 * the way; DrawBox and DrawPicture both trim their shape with Filled.
 */
#include "platform/ui/image.h"

#include "platform/ui/painter.h"

namespace brawnik::ui {

void Image::Draw(Painter& painter) {
  if (color.a <= 0 || !(fill > 0)) return;
  if (texture || !sprite.empty()) {
    DrawPicture(painter);
  } else if (cornerRadius && fillFrom == FillFrom::Clockwise) {
    painter.Pie(Bounds(), Clamp01(fill), color);
  } else if (cornerRadius) {
    DrawBox(painter, 0);
  }
}

void Image::DrawBox(Painter& painter, float sunk) {
  // The pen takes the sunk share and the drop keeps the rest, so the shadow stays put: offset -8
  // sunk by 0.25 moves the face by -2 and leaves the shadow -6 from it.
  painter.pen.Move(shadow.offset * sunk);
  const Vec2 drop = shadow.offset * (1 - sunk);
  const Rect face = Filled(Bounds());
  const float radius = std::min({*cornerRadius, face.Size().x / 2, face.Size().y / 2});
  const bool covered = BottomColor().a * painter.pen.opacity >= 1 && glm::length(drop) < radius;
  // Only a covered layer may be hollow, and its rim must be wider by the drop, which uncovers that
  // much on one side.
  const auto shell = [&](float depth) { return covered ? depth + glm::length(drop) : 0; };

  if (outline.width > 0) {
    const Rect around{face.min + glm::min(drop, 0.f) - outline.width, face.max + glm::max(drop, 0.f) + outline.width};
    painter.RoundedRect({around, radius + outline.width, outline.blur, shell(outline.width)}, Faded(outline.color));
  }
  if (drop != Vec2{})
    painter.RoundedRect({{face.min + drop, face.max + drop}, radius, 0, shell(0)}, Faded(shadow.color));
  painter.RoundedRect({face, radius, blur}, {color, BottomColor()});
}

void Image::DrawPicture(Painter& painter) {
  const Atlas::Region picture =
      texture ? Atlas::Region{texture, {{0, 1}, {1, 0}}, Vec2(texture->Width(), texture->Height())}
              : painter.Sprite(sprite, SpriteUnits());
  if (picture.pixels.x <= 0 || picture.pixels.y <= 0) return;
  const Tint tint{color, BottomColor()};
  if (sliceCorner > 0) return painter.Frame(picture, Bounds(), sliceCorner, tint);

  const Vec2 room = Size() / picture.pixels;
  // Fits the picture inside: 200 by 100 pixels in a box of 100 by 100 take the factor 0.5.
  const Vec2 size = stretches ? Size() : picture.pixels * std::min(room.x, room.y);
  const Rect rect{size * -0.5f, size * 0.5f};
  painter.Picture(picture, rect, Filled(rect), tint);
}

// Must keep to the conditions and units of Draw, so that the sprites named here are those it asks
// for.
void Image::AddSprites(Sprites& sprites) const {
  if (!texture && !sprite.empty() && color.a > 0 && fill > 0) sprites.emplace_back(sprite, SpriteUnits());
}

// A frame's corner shows a quarter of the sprite, so the whole is two corners wide.
float Image::SpriteUnits() const { return sliceCorner > 0 ? 2 * sliceCorner : std::max(Size().x, Size().y); }

// A picture set to Clockwise is trimmed as from the Left.
Rect Image::Filled(Rect rect) const {
  const int axis = fillFrom == FillFrom::Bottom ? 1 : 0;
  rect.max[axis] = Mix(rect.min[axis], rect.max[axis], Clamp01(fill));
  return rect;
}

Color Image::BottomColor() const {
  return {color.r * bottomTint.r, color.g * bottomTint.g, color.b * bottomTint.b, color.a * bottomTint.a};
}

}  // namespace brawnik::ui
