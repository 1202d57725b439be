#pragma once

#include <span>

#include "platform/model/outline.h"
#include "platform/model/surface.h"

// The four ways a surface is made. Every shape of the model format is one of them.
namespace brawnik::modelling {

// Centred on the origin.
Surface RoundedBox(Vec3 size, float round, Fineness fineness);

struct Spin {
  int sides;
  float degrees = 360;  // centred on +z
  int wedges = 0;       // when above 0, the bands run round the axis instead of along the profile
};

// A profile of (radius, height) turned about y.
Surface Lathe(const Outline& profile, Spin spin);

// A closed outline in the x-y plane, thickened to both sides of it.
Surface Extrude(const Outline& outline, float depth, float bevel);

struct TubeStyle {
  int sides;
  bool curved;
  bool roundEnds;
};

// Circles along a path of (x, y, z, radius); each span between two given points is a band.
Surface Tube(std::span<const Vec4> path, TubeStyle style, Fineness fineness);

}  // namespace brawnik::modelling
