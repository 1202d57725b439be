#pragma once

#include "platform/scene/material.h"
#include "platform/scene/mesh.h"

// Pictures of a model alone, framed to fit. Without a Renderer they show only their background.
namespace brawnik {

class SceneObject;

struct PreviewOptions {
  int width = 256, height = 256;
  Vec3 direction{-0.4f, -0.3f, -1};  // in which the eye looks
  float padding = 0.05f;             // the least margin on each side, as a share of the picture
  Color background{0, 0, 0, 0};
};

Texture RenderPreview(const MeshRef& mesh, const Material& material, const PreviewOptions& options);
// The object and what is shown below it, in place and as posed now, without particles. It may itself be hidden.
Texture RenderPreview(const SceneObject& model, const PreviewOptions& options);

}  // namespace brawnik
