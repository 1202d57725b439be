#include "scenes/loading_scene.h"

#include "platform/scene/scene.h"
#include "services/sdk/tolvane_core.h"

namespace brawnik {

void BuildLoadingScene(SceneObject&, const std::string& localConfig) {
  TolvaneCore::Create(localConfig);
  Scene::Load(1);
}

}  // namespace brawnik
