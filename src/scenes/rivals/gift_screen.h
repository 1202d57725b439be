#pragma once

namespace brawnik {

class SceneObject;
struct Hud;
namespace ui {
class Text;
}

// The gift screen and its stage. Gives the text that names the giant who was outgrown.
ui::Text& BuildGiftScreen(SceneObject& root, const Hud& hud);

}  // namespace brawnik
