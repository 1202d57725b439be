#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/texture.h"

// Pictures to and from the bytes of their files. Nothing here needs a window or GL.
namespace brawnik {

// Reads PNG or JPEG. Gives nothing when the bytes are neither, or are damaged.
std::optional<Texture> DecodeImage(std::string_view bytes);

// Draws an SVG as large as fits the given size, keeping its proportions; 0 leaves that side free. Shapes, paths,
// strokes and gradients are drawn; text, filters, masks and clip paths are not. Gives nothing when the text is not an
// SVG.
std::optional<Texture> DrawSvg(std::string_view svg, int width, int height = 0);

// The same for a file under assets/. Throws FileError.
Texture LoadSvgAsset(std::string_view name, int width, int height = 0);
// The same as a deferred texture, which costs next to nothing until it is seen. The file is checked at once.
TextureRef DeferSvgAsset(std::string_view name, int width);

// Both throw std::runtime_error on failure. JPEG drops alpha; its quality runs from 0 to 100.
std::string EncodePng(const Texture& texture);
std::string EncodeJpeg(const Texture& texture, int quality);

}  // namespace brawnik
