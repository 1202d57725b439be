/*
 * Stores a skin in two parts: the picture as a JPEG file named after its Guid, and the other
 * details as JSON fields. The JSON holds no texture, so a painted skin loaded from it needs
 * ReadPicture before SkinTexture is used.
 */
#include "screens/paint/skin.h"

#include "platform/net/guid.h"
#include "platform/render/image_file.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace brawnik {
namespace {

constexpr int kJpegQuality = 100;

std::filesystem::path FileOf(const Skin& skin) { return Service<DataFolder>().File("Skins/" + skin.Guid + ".jpg"); }

}  // namespace

bool Skin::ReadPicture() {
  if (!IsGuid(Guid)) return false;
  try {
    std::optional<Texture> picture = DecodeImage(ReadFile(FileOf(*this)));
    // Thrown to the handler below, so that an undecodable file ends like an unreadable one: a
    // warning, false, and SkinTexture left as it was.
    if (!picture) throw FileError(FileOf(*this), "is not a picture");
    SkinTexture = std::make_shared<Texture>(std::move(*picture));
    return true;
  } catch (const FileError& error) {
    Log::Warning(std::string("A saved skin is left out: ") + error.what());
    return false;
  }
}

void Skin::WritePicture() const { WriteFile(FileOf(*this), EncodeJpeg(*SkinTexture, kJpegQuality)); }

void Skin::MapJson(JsonMapper& json) {
  json("Guid", Guid);
  json("Creator", Creator);
  json("CreatedTime", CreatedTime);
  json("isLocal", isLocal);
}

}  // namespace brawnik
