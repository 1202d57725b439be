#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <harfbuzz/hb.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/runtime/log.h"

namespace brawnik::ui {
namespace {

constexpr int kPixelsPerEm = 48;
constexpr const char* kFaceFiles[] = {BRAWNIK_FONTS};

// One font file, opened twice: for its outlines, and for shaping, which reads the file's tables itself.
struct Face {
  FT_Face outlines = nullptr;
  hb_font_t* shaping = nullptr;
  float unitsPerEm = 1;
};

}  // namespace

struct Font::Faces {
  // The library frees its faces.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  // One a file, in the order they are tried; a fallback is opened when a character first needs it, so that a game
  // that shows only the main face's letters keeps the other files out of memory.
  std::vector<Face> all{std::size(kFaceFiles)};
  std::vector<bool> tried = std::vector<bool>(std::size(kFaceFiles));
  hb_buffer_t* buffer = hb_buffer_create();

  ~Faces() {
    for (const Face& face : all) {
      if (face.shaping) hb_font_destroy(face.shaping);
    }
    hb_buffer_destroy(buffer);
  }

  // The face, opened on first use, or null when its file cannot be opened.
  const Face* Get(std::uint32_t index) {
    if (index >= all.size()) return nullptr;
    if (!tried[index]) {
      tried[index] = true;
      try {
        Open(index);
      } catch (const std::runtime_error& error) {
        if (index == 0) throw;
        // Without a fallback the game still plays, and the scripts that only it has are drawn as boxes.
        Log::Warning(std::string(error.what()) + "; the characters that only it has are drawn as boxes");
      }
    }
    return all[index].outlines ? &all[index] : nullptr;
  }

 private:
  void Open(std::uint32_t index) {
    const char* file = kFaceFiles[index];
    Face face;
    if (FT_New_Face(library.get(), file, 0, &face.outlines) || FT_Set_Pixel_Sizes(face.outlines, 0, kPixelsPerEm)) {
      if (face.outlines) FT_Done_Face(face.outlines);
      throw std::runtime_error(std::string(file) + ": the font cannot be opened");
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file);
    if (!blob) {
      FT_Done_Face(face.outlines);
      throw std::runtime_error(std::string(file) + ": the font cannot be read");
    }
    hb_face_t* tables = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    face.unitsPerEm = static_cast<float>(hb_face_get_upem(tables));
    face.shaping = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_font_set_scale(face.shaping, static_cast<int>(face.unitsPerEm), static_cast<int>(face.unitsPerEm));
    all[index] = face;
  }
};

Font::Font() : faces_(std::make_unique<Faces>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("The font library cannot be started");
  faces_->library.reset(library);
  const FT_Int spread = kReach * kPixelsPerEm;
  FT_Property_Set(library, "bsdf", "spread", &spread);
  faces_->Get(0);
}

Font::~Font() = default;

bool Font::Has(std::uint32_t face, char32_t character) const {
  const Face* opened = faces_->Get(face);
  return opened && FT_Get_Char_Index(opened->outlines, character) != 0;
}

std::uint32_t Font::FaceFor(char32_t character) const {
  for (std::uint32_t face = 0; face < faces_->all.size(); ++face) {
    if (Has(face, character)) return face;
  }
  return 0;
}

std::uint32_t Font::MainGlyph(char32_t character) const {
  return FT_Get_Char_Index(faces_->Get(0)->outlines, character);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text, std::size_t start, std::size_t end,
                                           std::uint32_t face, bool rightToLeft) {
  ++shapedRuns_;
  hb_buffer_t* buffer = faces_->buffer;
  hb_buffer_reset(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(start), static_cast<int>(end - start));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  const Face* opened = faces_->Get(face);
  if (!opened) return {};
  const Face& used = *opened;
  hb_shape(used.shaping, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {{face, infos[i].codepoint},
                 infos[i].cluster,
                 places[i].x_advance / used.unitsPerEm,
                 Vec2(places[i].x_offset, places[i].y_offset) / used.unitsPerEm};
  }
  return glyphs;
}

Font::Field Font::DrawField(GlyphId id) {
  const Face* opened = faces_->Get(id.face);
  if (!opened) return {};
  const FT_Face face = opened->outlines;
  if (FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  const FT_GlyphSlot glyph = face->glyph;
  if (glyph->format != FT_GLYPH_FORMAT_OUTLINE || glyph->outline.n_points == 0) return {};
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
