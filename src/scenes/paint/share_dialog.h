#pragma once

namespace brawnik {

class SceneObject;

// Stands in for a phone's share sheet, unless one is installed: a dialog that writes the picture into the folder
// "Shared" of the data folder, and shows where.
void BuildShareDialog(SceneObject& root);

}  // namespace brawnik
