#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/random.h"
#include "support/playtest/playtest.h"

namespace brawnik {

namespace ui {
class Button;
}

// Switches everything on, and makes all that comes up unasked come within seconds, so that it collides.
Scenario Crowded(Scenario scenario);

// BRAWNIK_THOROUGH=20 makes the tests that sample, sample twenty times as much.
int Thoroughness();

// Does whatever a person could do, in an order that the seed decides, and throws when the game is left in a state that
// it must never be in. The message names the last moves.
class RandomPlayer {
 public:
  RandomPlayer(Playtest& game, std::uint64_t seed) : game_(game), dice_(seed) {}

  void Play(int moves);
  // Closes whatever is open, without any ad, and makes sure that ordinary play is back.
  void ReturnToPlay();
  // Waits for the last boost and fever to end, and makes sure that they leave nothing behind.
  void OutlastBoosts();
  // From ordinary play, presses these in turn, for as far as the game offers them within a few seconds.
  void Try(const std::vector<std::string>& buttons);
  // Makes sure that nothing owned is lost by it.
  void Reopen(bool crash, double secondsAway = 0);

  const std::set<std::string>& ScreensSeen() const { return screensSeen_; }
  static std::set<std::string> AllScreens();

 private:
  void Move();
  void PressSomething();
  void HoldSomething();
  void Stroke();
  void UseTwoFingers();
  void UseKeyboard();
  void LookAway();
  void ChangeAdNetwork();

  static void VisitVisible(const SceneObject& object, const std::function<void(const SceneObject&)>& visit);
  std::vector<ui::Button*> PressableButtons() const;
  ui::Button* ChooseButton();
  Vec2 AnyPoint();
  bool OneIn(int times) { return dice_.Next(0, times) == 0; }
  bool IsScreenClear() const;
  static bool IsWayOut(std::string_view button);
  void LeaveScreen();
  void CheckTapsLift();
  void CheckState();

  void Note(std::string move);
  void Require(bool holds, const std::string& rule) const;

  Playtest& game_;
  Random dice_;
  std::map<std::string, int> presses_;
  std::set<std::string> screensSeen_;
  std::vector<std::string> moves_;
};

}  // namespace brawnik
