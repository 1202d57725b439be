#pragma once

#include <string>

namespace brawnik {

class SceneObject;
namespace ui {
class Image;
}

// The loading scene's share: the SDK core, the studio logo, the consent screen, and the component that fills `loader`
// and loads the game scene. `localConfig` is the text of --remote-config, or empty.
void BuildStartUp(SceneObject& root, ui::Image& loader, std::string localConfig);

// The game scene's share: the remote-config holder with its debug console, device quality, the time-spent reporters,
// the review prompt, the privacy view and the notices about the save. To be built before the game manager.
void BuildServices(SceneObject& root);

}  // namespace brawnik
