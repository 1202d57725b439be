/*
 * Builds the loading screen first, because the start-up needs its progress bar.
 */
#include "scenes/loading_scene.h"

#include "scenes/pages/loading_screen.h"
#include "scenes/services/services.h"

namespace brawnik {

void BuildLoadingScene(SceneObject& root, const std::string& localConfig) {
  BuildStartUp(root, BuildLoadingScreen(root).progressBar, localConfig);
}

}  // namespace brawnik
