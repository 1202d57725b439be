#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/mesh_view.h"
#include "support/playtest/playtest.h"

// Moves of paint mode that its tests, screenshots and benchmark share.
namespace brawnik::painting {

// Someone who has the paint button.
inline Scenario Painter() { return ReturningPlayer().Undisturbed().AtLevel(3); }

inline void Enter(Playtest& game) {
  game.RunUntilDisplayed("Paint");
  game.Run(0.6);
  game.Press("Paint");
  game.Run(0.3);
}

// The screen point of a place on the body, given from between its feet.
inline Vec2 OnScreen(Vec3 place) { return Camera::Main()->WorldToScreen(Playtest::Player().Object().ToWorld(place)); }

inline void Stroke(Playtest& game, Vec3 from, Vec3 to, int frames = 6) {
  game.Drag(OnScreen(from), OnScreen(to), frames);
}

// The picture that the body shows now.
inline const Texture& Shown() { return *Playtest::Player().Body->material.texture; }

}  // namespace brawnik::painting
