#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/ui/widget.h"
#include "scenes/app.h"
#include "support/playtest/scenario.h"

namespace brawnik {

// The shipped game without a window, played as a player does: by pointer, and frame by frame. Tests, screenshots and
// benchmarks share it. Whatever a player could not do throws, and so does any error that the game leaves unhandled.
//
// A widget is named by its object, or by a path of ancestors, near or far: "Shop/Buy". Of several, the first that is
// on the screen counts.
class Playtest {
 public:
  explicit Playtest(const Scenario& scenario = ReturningPlayer());
  ~Playtest();

  // Time
  void Frames(long count = 1);
  void Run(double seconds);
  void RunUntil(const std::function<bool()>& condition, double mostSeconds = 30);
  void RunUntilDisplayed(std::string_view widget, double mostSeconds = 30);

  // The pointer and the keyboard
  void Press(std::string_view widget);  // throws if it is hidden, covered or not interactable
  void Press(const ui::Widget& widget);
  void PressAt(Vec2 point);
  // On the character, which is not covered by the HUD.
  void Tap();
  void TapFor(double seconds, double tapsPerSecond = 3);
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void Wheel(float notches);
  void Type(std::string text);

  // What is on the screen
  bool IsDisplayed(std::string_view widget) const;
  bool CanPress(std::string_view widget) const;
  static bool CanPress(const ui::Widget& widget);
  // Of the widget, or else of the first text shown below it.
  std::string Text(std::string_view widget) const;
  // On the screen or not.
  SceneObject& Find(std::string_view path) const;
  void Screenshot(const std::filesystem::path& file) const;

  // Quits and starts again, that much later, on the same data folder and with `scenario`'s present remote values.
  void Restart(double secondsAway = 0);
  // The same without the quit, as when the process is killed between two frames. `whileDown` may then change what
  // the kill left in the data folder.
  void Crash(const std::function<void()>& whileDown = {});

  Runtime& GetRuntime() const { return app_->runtime; }
  static GameManager& Game() { return *GameManager::instance; }
  static CharacterController& Player() { return GameManager::Player(); }
  // Whether this run has logged a line with that text. The game switches all but notices off, unless in admin mode.
  bool Logged(std::string_view text) const;

  Scenario scenario;

 private:
  void Launch(DateTime now, bool first);
  void Relaunch(double secondsAway, const std::function<void()>& whileDown = {});
  SceneObject* Search(std::string_view path) const;
  Vec2 TapPoint() const;

  struct Folder {
    Folder();
    ~Folder();
    std::filesystem::path path;
  } folder_;
  std::vector<std::string> log_, faults_;
  std::unique_ptr<App> app_;
};

}  // namespace brawnik
