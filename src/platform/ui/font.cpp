#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stdexcept>
#include <string>

namespace brawnik::ui {
namespace {

constexpr int kPixelsPerEm = 48;

}  // namespace

struct Font::Faces {
  // The library frees its faces.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  FT_Face main = nullptr, fallback = nullptr;

  FT_Face Open(const std::string& file) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm)) {
      throw std::runtime_error(file + ": the font cannot be opened");
    }
    return face;
  }

  // A character that neither face has gives the fallback's empty box; a damaged glyph gives nothing.
  FT_GlyphSlot Load(char32_t character) const {
    const FT_Face face = FT_Get_Char_Index(main, character) ? main : fallback;
    return FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ? nullptr : face->glyph;
  }
};

Font::Font() : faces_(std::make_unique<Faces>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("The font library cannot be started");
  faces_->library.reset(library);
  const FT_Int spread = kReach * kPixelsPerEm;
  FT_Property_Set(library, "bsdf", "spread", &spread);
  faces_->main = faces_->Open(BRAWNIK_MAIN_FONT);
  faces_->fallback = faces_->Open(BRAWNIK_FALLBACK_FONT);
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  const auto [known, isNew] = advances_.try_emplace(character);
  if (isNew) {
    const FT_GlyphSlot glyph = faces_->Load(character);
    known->second = glyph ? glyph->advance.x / 64.f / kPixelsPerEm : 0;
  }
  return known->second;
}

Font::Field Font::DrawField(char32_t character) {
  const FT_GlyphSlot glyph = faces_->Load(character);
  if (!glyph || glyph->outline.n_points == 0) return {};
  // A field made from the filled glyph, unlike one made from its outline, is blind to overlapping strokes.
  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) return {};

  const FT_Bitmap& bitmap = glyph->bitmap;
  Texture picture(bitmap.width, bitmap.rows);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y).a = bitmap.buffer[y * bitmap.pitch + x];
  }
  const Vec2 bottomLeft(glyph->bitmap_left, glyph->bitmap_top - picture.Height());
  const Vec2 topRight(glyph->bitmap_left + picture.Width(), glyph->bitmap_top);
  return {std::move(picture), {bottomLeft / Vec2(kPixelsPerEm), topRight / Vec2(kPixelsPerEm)}};
}

}  // namespace brawnik::ui
