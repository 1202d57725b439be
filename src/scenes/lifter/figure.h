#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace brawnik {

class Animator;
class MeshView;
class SceneObject;
class Texture;

// The parts of a lifter's model that the game drives. They all live below the root it was built on.
//
// Shape weight 0 of the shaped meshes runs from 120 (beanpole) to -80 (huge); weights 1 and 2 are 0 for the boy and
// make the girl when slim and when strong. The skeleton follows the body's weights by itself.
//
// The animator takes the hands' triggers, the triggers "Victory" and "Lose" (both end by themselves, or at once on the
// trigger "Idle"), the float "BicepSpeed" and the bools "Dancing" and trigger name + "_Avaible". Lift states are tagged
// "Bicep" and raise the events "Lift" and "AnimFinish", whose argument is the hand's index.
struct Figure {
  struct Hand {
    int layer = 0;
    std::string trigger;
    SceneObject* point = nullptr;  // in the fist, always about upright
    // Siblings of `point`: its place at shape weights 120 and -80.
    SceneObject* lower = nullptr;
    SceneObject* upper = nullptr;
  };
  struct Gender {
    // Both hidden at first. The tucked hair lies flat enough for a hat.
    SceneObject* hair = nullptr;
    SceneObject* tuckedHair = nullptr;
    std::shared_ptr<const Texture> face;
    std::string defaultSkinId;
  };

  Animator* animator = nullptr;  // on the model, the child of the root that holds everything else
  MeshView* body = nullptr;
  MeshView* face = nullptr;
  std::vector<MeshView*> shapedMeshes;
  std::array<Hand, 2> hands;  // the main hand first
  SceneObject* headTop = nullptr;
  SceneObject* hatParent = nullptr;  // at the centre of the head, whose radius is 1
  Gender male, female;
};

// Meshes, pictures and clips are made once and shared by all figures.
Figure BuildFigure(SceneObject& root);

}  // namespace brawnik
