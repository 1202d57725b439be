/*
 * Sets up one run of the game and drives it. The constructor installs the services that the scenes
 * look up, Start registers the scene builders before it asks for the first scene, and Step
 * advances one frame.
 */
#include "scenes/app.h"

#include "platform/render/image_file.h"
#include "platform/runtime/process_memory.h"
#include "platform/scene/scene.h"
#include "platform/scene/texture_codec.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/store.h"
#include "scenes/game_scene.h"
#include "scenes/loading_scene.h"

namespace brawnik {

App::App(AppOptions options) : runtime(options.runtime), remoteConfig_(std::move(options.remoteConfig)) {
  ReturnLargeBlocksWhenFreed();
  runtime.Install<AppSettings>(std::move(options.settings));
  runtime.Install<DataFolder>(options.dataFolder);
  runtime.Install<Store>();
  runtime.Install<TextureCodec>(TextureCodec{DecodeImage, EncodePng});
}

void App::Start() {
  // The builder captures this App, so the App must keep its address for as long as the loading
  // scene may be built.
  Scene::Register(kLoadingScene, [this](SceneObject& root) { BuildLoadingScene(root, remoteConfig_); });
  Scene::Register(kGameScene, BuildGameScene);
  Scene::Load(kLoadingScene);
}

void App::Step(double realSeconds) {
  runtime.Step(realSeconds);
  if (const std::exception_ptr error = Service<Scene>().LoadError()) std::rethrow_exception(error);
}

}  // namespace brawnik
