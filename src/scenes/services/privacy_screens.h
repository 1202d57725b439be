#pragma once

namespace brawnik {

class SceneObject;
struct OpenResponse;

// Asks for consent in the words of the start-up answer. It is gone once the player has chosen.
void ShowConsentScreen(SceneObject& root, const OpenResponse& answer);

// What Tolvane::ShowSettingsView opens.
void BuildPrivacyView(SceneObject& root);

}  // namespace brawnik
