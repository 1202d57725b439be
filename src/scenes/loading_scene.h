#pragma once

#include <string>

namespace brawnik {

class SceneObject;

// `localConfig` is a remote configuration that stands in for the server's, or empty.
void BuildLoadingScene(SceneObject& root, const std::string& localConfig);

}  // namespace brawnik
