#pragma once

#include <vector>

#include "platform/scene/camera.h"
#include "platform/scene/scene_object.h"

namespace brawnik {

// A stage whose cameras draw one model into textures, for a screen to show.
class RenderTextureController : public Component {
 public:
  static inline Handle<RenderTextureController> Instance;

  void SetObject(SceneObject& object, Vec3 targetScale, Vec3 angle) {
    object.SetParent(*m_ObjectPoint);
    object.SetLocalPosition({});
    object.SetLocalScale(targetScale);
    object.SetLocalAngles(angle);
  }

  // Switching off also hides the model's place. Showing that again is up to the screen, which picks the moment.
  void SetVisibleCamera(bool isActive) {
    for (const Handle<Camera>& camera : m_RenderCameras) camera->SetEnabled(isActive);
    if (!isActive) m_ObjectPoint->Hide();
  }

  std::vector<Handle<Camera>> m_RenderCameras;
  Handle<SceneObject> m_ObjectPoint;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace brawnik
