#pragma once

#include <string_view>

namespace brawnik {

class SceneObject;

// Hides a full-screen page that is shown. Otherwise sends the event and shows the page in place of any other.
// Says whether it is shown now.
bool OpenOrClosePage(SceneObject& page, std::string_view openedEvent);

}  // namespace brawnik
