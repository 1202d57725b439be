#pragma once

#include <memory>
#include <string>

#include "core/character/facial_expression.h"
#include "platform/model/body/body_plan.h"

namespace brawnik {

// The service that holds what all figures share, read from assets/character.
struct FigureKit {
  struct Hair {
    MeshRef near, distant;
  };
  struct Look {
    Hair hair, tuckedHair;
    TextureRef face;
    std::string skinId;
  };

  FigureKit();

  std::shared_ptr<const BodyPlan> plan;
  std::shared_ptr<const MotionGraph> animation;
  MeshRef body, distantBody;
  // The lines between the belly's muscles, which are too fine for the mesh: a patch that lies over any skin.
  MeshRef definition;
  TextureRef definitionPicture;
  ByBuild<float> definitionOpacity;
  FacialExpression::Meshes faces;  // around the centre of the head
  Look boy, girl;

  float height = 0;
  Vec3 headCentre;            // from the head's bone
  Vec3 gripLower, gripUpper;  // from a hand's bone, on the thinnest and on the biggest body
};

}  // namespace brawnik
