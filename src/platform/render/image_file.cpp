/*
 * Translates between Textures and encoded pictures through SDL surfaces. Decoding picks a loader
 * by the content of the bytes, brings the surface to RGBA and copies it into a Texture. Encoding
 * goes the other way, wrapping the pixels in a surface and saving into a string in memory. The SVG
 * functions for assets build on the same decoding path.
 */
#include "platform/render/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/storage/assets.h"

namespace brawnik {
namespace {

// The width at which DeferSvgAsset draws a file once, just to find out whether it can be drawn.
constexpr int kTrialWidth = 16;

struct Release {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Surface = std::unique_ptr<SDL_Surface, Release>;
using Stream = std::unique_ptr<SDL_RWops, Release>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Reading(std::string_view bytes) {
  return Stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))};
}

// A null surface passes straight through, so a failed load reaches ToTexture, which turns it into
// an empty result.
Surface InRgba(Surface surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return Surface{SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)};
}

std::optional<Texture> ToTexture(Surface loaded) {
  const Surface rgba = InRgba(std::move(loaded));
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
  Texture texture(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied singly because a surface may pad them: its pitch can exceed width times
    // pixel size, while the Texture's rows lie end to end.
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    std::memcpy(static_cast<void*>(&texture.At(0, y)), row, rgba->w * sizeof(Pixel));
  }
  return texture;
}

template <class Save>
std::string Encode(const Texture& texture, Save save) {
  // Even noise comes out smaller than this.
  std::string bytes(2 * texture.Pixels().size_bytes() + 4096, '\0');
  // The surface borrows the texture's pixels without copying them. The cast is needed because SDL
  // takes a mutable pointer.
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(texture.Pixels().data()), texture.Width(),
                                                           texture.Height(), 32, texture.Width() * sizeof(Pixel),
                                                           SDL_PIXELFORMAT_RGBA32)};
  const Stream stream{SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()))};
  if (texture.Pixels().empty() || !surface || !stream || save(surface.get(), stream.get()) != 0) {
    throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
  }
  // The buffer was sized by guesswork, 528,384 bytes for a picture of 256 by 256, so it is cut at
  // the position where the encoder stopped writing.
  return bytes.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace

std::optional<Texture> DecodeImage(std::string_view bytes) {
  const Stream stream = Reading(bytes);
  if (!stream) return std::nullopt;
  // The IMG_is tests put the stream back where it was, so the next test or the loader starts at
  // the first byte. The loaders leave the stream open, and `stream` closes it.
  if (IMG_isPNG(stream.get())) return ToTexture(Surface{IMG_LoadPNG_RW(stream.get())});
  if (IMG_isJPG(stream.get())) return ToTexture(Surface{IMG_LoadJPG_RW(stream.get())});
  return std::nullopt;
}

std::optional<Texture> DrawSvg(std::string_view svg, int width, int height) {
  const Stream stream = Reading(svg);
  if (!stream || !IMG_isSVG(stream.get())) return std::nullopt;
  return ToTexture(Surface{IMG_LoadSizedSVG_RW(stream.get(), width, height)});
}

Texture LoadSvgAsset(std::string_view name, int width, int height) {
  std::optional<Texture> picture = DrawSvg(ReadAsset(name), width, height);
  if (!picture) throw FileError(AssetPath(name), "is not an SVG picture");
  return std::move(*picture);
}

TextureRef DeferSvgAsset(std::string_view name, int width) {
  // The result is thrown away; the call is there for its FileError, which then appears here and
  // not in the middle of a later frame.
  LoadSvgAsset(name, kTrialWidth);
  // The file's contents are captured along with the width, so drawing later does not read the file
  // again. A failure at that point gives a texture of one pixel instead of an exception.
  return std::make_shared<Texture>(Texture::Deferred([svg = ReadAsset(name), width] {
    return DrawSvg(svg, width).value_or(Texture{1, 1});
  }));
}

std::string EncodePng(const Texture& texture) {
  return Encode(texture, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Texture& texture, int quality) {
  return Encode(texture,
                [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

}  // namespace brawnik
