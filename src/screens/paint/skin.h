#pragma once

#include <filesystem>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/scene/texture.h"

namespace brawnik {

class JsonMapper;

// A picture for the body: built in, or painted by the player.
struct Skin {
  // The side of a painting and of a built-in skin, in pixels.
  static constexpr int kPictureSize = 768;
  static constexpr int kDistantPictureSize = 512;

  std::string Guid;
  std::string Creator;
  DateTime CreatedTime;
  bool isLocal = false;  // built in, so it needs no file
  TextureRef SkinTexture;
  TextureRef distantTexture;  // of a built-in skin, for the giants in the background

  // False when the file is missing or is no picture, or when Guid is not fit to be a file's name.
  bool ReadPicture();
  // Writes the file whole or not at all. Throws std::runtime_error.
  void WritePicture() const;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
