#include "scenes/loading_scene.h"

#include "scenes/loading_screen.h"
#include "scenes/services.h"

namespace brawnik {

void BuildLoadingScene(SceneObject& root, const std::string& localConfig) {
  BuildStartUp(root, BuildLoadingScreen(root).progressBar, localConfig);
}

}  // namespace brawnik
