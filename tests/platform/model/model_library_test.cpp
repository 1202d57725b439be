/*
 * Writes small JSON models into a folder, loads them by name through the library and checks the
 * mesh or the error text that comes back. Each test has a fixture of its own, so files and loaded
 * models do not carry over. The last test uses a default library and goes through the assets
 * instead.
 */
#include "platform/model/model_library.h"

#include <gmock/gmock.h>

#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"

namespace brawnik {
namespace {

using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

struct ModelLibraryTest : testing::Test {
  void Write(const std::string& name, std::string_view json) { WriteFile(folder.File(name + ".json"), json); }

  DataFolder folder;
  // Initialized from `folder`, so it must stay declared after it.
  ModelLibrary library{folder.File(""), Palette{{{"red", Color::Hex(0xff0000)}}}};
};

TEST_F(ModelLibraryTest, AnIncludedModelTakesItsIncludersColourAndPlace) {
  Write("brick", R"({"box": 2})");
  Write("wall", R"({"parts": [{"model": "brick", "color": "red", "at": [0, 5, 0]}]})");
  const MeshRef wall = library.Get("wall");
  EXPECT_EQ(wall->bounds.Center(), Vec3(0, 5, 0));
  EXPECT_EQ(wall->vertices.at(0).color, (Pixel{255, 0, 0}));
  // Asking again must give the very mesh handed out before.
  EXPECT_EQ(library.Get("wall"), wall);
}

TEST_F(ModelLibraryTest, AFaultIsNamedByFileAndField) {
  // Closes the circle for the last case, in which faulty includes loop and loop includes faulty.
  Write("loop", R"({"model": "faulty"})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"box": 1, "ball": 1})", "parts[1]: needs exactly one of"},
      {R"({"box": [1, -1, 1]})", "parts[1].box: must be above 0"},
      {R"({"tube": [[0, 0, 0], [0, 1, 0]]})", "parts[1].tube: needs points"},
      {R"({"extrude": [[0, 0], [1, 1]]})", "parts[1].extrude: needs at least 3"},
      {R"({"box": 1, "ring": {"count": 0}})", "parts[1].ring.count: must be from 1"},
      {R"({"parts": [{"box": 1, "color": ["red", "#12345g"]}]})", "parts[1].parts[0].color: \"#12345g\""},
      {R"({"model": "absent"})", "parts[1].model: \"absent\" does not exist"},
      {R"({"model": "loop"})", "ends up including itself"},
  };
  for (const auto& [part, message] : cases) {
    // The part lands behind a good box, hence index 1 in the messages. All cases rewrite one file
    // and share one library, so a failed load must not be remembered for the next.
    Write("faulty", fmt::format(R"({{"parts": [{{"box": 1}}, {}]}})", part));
    EXPECT_THAT([&] { library.Get("faulty"); },
                ThrowsMessage<FileError>(AllOf(HasSubstr("faulty"), HasSubstr(message))));
  }
}

TEST(ShippedModels, EveryItemBuildsWithinItsTriangleBudget) {
  ModelLibrary library;
  for (const std::string folder : {"objects", "hats"}) {
    for (const std::filesystem::path file : ListAssets("models/" + folder, ".json")) {
      const MeshRef mesh = library.Get(folder + "/" + file.stem().string());
      EXPECT_THAT(mesh->TriangleCount(), AllOf(testing::Gt(100u), testing::Le(2500u))) << file;
    }
  }
}

}  // namespace
}  // namespace brawnik
