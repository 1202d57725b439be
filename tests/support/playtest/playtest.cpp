/*
 * Drives an App frame by frame and feeds it pointer and text input. Launch builds the app,
 * prepares its data on the first start and runs it until the game is idle; Restart and Crash
 * replace the app but keep the folder. Waiting and input all advance through Frames, which is also
 * where errors collected from the game are thrown. Widgets are looked up by name in the scene anew
 * at each call, so no pointer to them is kept between frames.
 */
#include "support/playtest/playtest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/device/touch_input.h"
#include "platform/render/offscreen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvases.h"
#include "platform/ui/text.h"

namespace brawnik {
namespace {

constexpr std::size_t kMostLogLines = 5000;

// An object with no widget above it, such as one in the 3D scene, is judged by its visibility
// alone.
bool IsOnScreen(const SceneObject& object) {
  const auto* const widget = object.GetAbove<ui::Widget>();
  return object.IsVisible() && (!widget || widget->IsDisplayed());
}

// Collects depth first, parents before their children. For "Shop/Buy", a child named "Shop" is
// searched for "Buy", and each child is also searched for the whole path, which lets ancestors be
// far apart. Nested objects of the same name can yield a match twice; Search is not affected, as
// it takes one.
void CollectMatches(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& matches) {
  const std::size_t slash = path.find('/');
  for (const auto& child : parent.Children()) {
    if (child->name == path) matches.push_back(child.get());
    if (slash != path.npos && child->name == path.substr(0, slash))
      CollectMatches(*child, path.substr(slash + 1), matches);
    CollectMatches(*child, path, matches);
  }
}

// Why a press at the widget's centre would not reach it; empty when it would.
std::string Obstacle(const ui::Widget& widget) {
  if (!widget.IsDisplayed()) return "it is hidden";
  const Vec2 point = widget.ScreenRect().Center();
  if (!Rect{{}, Service<Display>().Size()}.Contains(point)) return "it is off the screen";
  // The topmost widget at the point may be a part of the wanted one, such as a label on a button,
  // and that counts as reaching it.
  const ui::Widget* const hit = Service<ui::Canvases>().WidgetAt(point);
  if (!hit) return "the pointer passes through it";
  if (!hit->Object().IsWithin(widget.Object())) return fmt::format("\"{}\" covers it", hit->Object().name);
  const auto* const button = hit->Object().GetAbove<ui::Button>();
  return button && !button->interactable ? "it is not interactable" : "";
}

}  // namespace

Playtest::Folder::Folder() {
  std::string pattern = std::filesystem::temp_directory_path() / "brawnik-playtest-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a string that can be changed.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
  path = pattern;
}

Playtest::Folder::~Folder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing, as a destructor
  // must not throw.
  std::filesystem::remove_all(path, ignored);
}

Playtest::Playtest(const Scenario& start) : scenario(start) {
  Launch(*DateTime::Parse("2026-03-01T12:00:00+01:00"), true);
}

// app_ is declared last and so destroyed first, while the folder and the lists that its handlers
// write to still exist.
Playtest::~Playtest() = default;

void Playtest::Launch(DateTime now, bool first) {
  log_.clear();
  // Each launch uses up one seed: with the default, the first start gets 1 and a restart gets 2.
  // The runs differ, yet a repeated test sees the same seeds.
  app_ = std::make_unique<App>(AppOptions{.dataFolder = folder_.path,
                                          .settings = scenario.settings,
                                          .remoteConfig = scenario.RemoteConfigText(),
                                          .runtime = {.seed = scenario.seed++, .wallStart = now, .printLog = false}});
  // Faults are just noted here; Frames throws them after the step, outside the game's own code.
  app_->runtime.OnFault.Connect([this](const std::string& fault) { faults_.push_back(fault); });
  app_->runtime.log.OnLine.Connect([this](LogLevel, const std::string& line) {
    if (log_.size() < kMostLogLines) log_.push_back(line);
  });
  Service<Display>().Resize(scenario.screen.x, scenario.screen.y);
  if (scenario.drawn) InstallOffscreenRenderer();
  // Preparations write to the store, so they need the app to exist, and they must be done before
  // Start. A restart skips them, or they would overwrite what the game has saved.
  if (first) std::ranges::for_each(scenario.preparations, [](const auto& prepare) { prepare(); });

  app_->Start();
  Frames();
  if (scenario.staysOnLoadingScreen) return;
  RunUntil([] { return GameManager::instance && GameManager::instance->inIdle; });
  Frames();
}

void Playtest::Restart(double secondsAway) {
  app_->runtime.Quit();
  Relaunch(secondsAway);
}

void Playtest::Crash(const std::function<void()>& whileDown) { Relaunch(0, whileDown); }

void Playtest::Relaunch(double secondsAway, const std::function<void()>& whileDown) {
  // The time is read while the old app still exists. That app must be gone before whileDown
  // touches its files and before Launch creates the next one.
  const DateTime now = Clock::Now().Plus(secondsAway);
  app_.reset();
  if (whileDown) whileDown();
  Launch(now, false);
}

void Playtest::Frames(long count) {
  while (count-- > 0) {
    app_->Step(scenario.frameSeconds);
    // Taking the whole list empties it, so a caller that catches the error can go on without
    // meeting the same fault again.
    if (!faults_.empty())
      throw std::runtime_error("unhandled error in the game: " + std::exchange(faults_, {}).front());
  }
}

// Rounds to whole frames: at 60 frames a second, 0.3 s is 18 frames and 0.001 s is none.
void Playtest::Run(double seconds) { Frames(std::lround(seconds / scenario.frameSeconds)); }

void Playtest::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is tested before the first frame, so one that already holds costs no time.
  for (const double end = Clock::RealTime() + mostSeconds; !condition(); Frames()) {
    if (Clock::RealTime() > end) throw std::runtime_error(fmt::format("waited {} s in vain", mostSeconds));
  }
}

void Playtest::RunUntilDisplayed(std::string_view widget, double mostSeconds) {
  for (const double end = Clock::RealTime() + mostSeconds; !IsDisplayed(widget); Frames()) {
    if (Clock::RealTime() > end)
      throw std::runtime_error(fmt::format("\"{}\" did not appear in {} s", widget, mostSeconds));
  }
}

void Playtest::Press(std::string_view widget) {
  const auto* const found = Find(widget).GetBelow<ui::Widget>();
  if (!found) throw std::runtime_error(fmt::format("\"{}\" is not a widget", widget));
  Press(*found);
}

void Playtest::Press(const ui::Widget& widget) {
  const std::string obstacle = Obstacle(widget);
  if (!obstacle.empty())
    throw std::runtime_error(fmt::format("cannot press \"{}\": {}", widget.Object().name, obstacle));
  PressAt(widget.ScreenRect().Center());
}

// A drag of no moves: press, one frame, release, one frame.
void Playtest::PressAt(Vec2 point) { Drag(point, point, 0); }

Vec2 Playtest::TapPoint() const { return Service<Display>().Size() * Vec2{0.5f, 0.45f}; }

void Playtest::Tap() { PressAt(TapPoint()); }

void Playtest::TapFor(double seconds, double tapsPerSecond) {
  const double start = Clock::RealTime();
  for (int taps = 0; Clock::RealTime() - start < seconds;) {
    // Tap number n is due at n / tapsPerSecond, counted from 0. At 3 a second they fall due at 0,
    // 0.33 and 0.67 s. As a tap takes two frames itself, a faster rate than that allows gives taps
    // back to back.
    if (Clock::RealTime() - start < taps / tapsPerSecond) {
      Frames();
    } else {
      Tap();
      ++taps;
    }
  }
}

void Playtest::Drag(Vec2 from, Vec2 to, int frames) {
  TouchInput& input = Service<TouchInput>();
  input.FeedPress(from);
  Frames();
  // With 4 frames the pointer stops at 1/4, 2/4, 3/4 and 4/4 of the way, so it has reached the end
  // before the release. With 0 the loop, and its division, is skipped.
  for (int frame = 1; frame <= frames; ++frame) {
    input.FeedMove(Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Frames();
  }
  input.FeedRelease(to);
  Frames();
}

void Playtest::Wheel(float notches) {
  // The pointer is moved first so that the wheel turns over the character.
  Service<TouchInput>().FeedMove(TapPoint());
  Service<TouchInput>().FeedWheel(notches);
  Frames(3);
}

void Playtest::Type(std::string text) {
  Service<TouchInput>().FeedText(std::move(text));
  Frames();
}

SceneObject* Playtest::Search(std::string_view path) const {
  std::vector<SceneObject*> matches;
  CollectMatches(Scene::Root(), path, matches);
  const auto onScreen = std::ranges::find_if(matches, [](const SceneObject* match) { return IsOnScreen(*match); });
  // Falls back to the first match off the screen, which lets Find return hidden objects; null
  // means that nothing has the name.
  return onScreen != matches.end() ? *onScreen : matches.empty() ? nullptr : matches.front();
}

SceneObject& Playtest::Find(std::string_view path) const {
  SceneObject* const found = Search(path);
  if (!found) throw std::runtime_error(fmt::format("nothing is named \"{}\"", path));
  return *found;
}

bool Playtest::IsDisplayed(std::string_view widget) const {
  const SceneObject* const found = Search(widget);
  return found && IsOnScreen(*found);
}

bool Playtest::CanPress(std::string_view widget) const {
  const SceneObject* const found = Search(widget);
  // A missing widget gives false instead of an error, so this can serve as a condition to wait
  // for.
  return found && found->GetBelow<ui::Widget>() && CanPress(*found->GetBelow<ui::Widget>());
}

bool Playtest::CanPress(const ui::Widget& widget) { return Obstacle(widget).empty(); }

std::string Playtest::Text(std::string_view widget) const {
  for (const ui::Text* text : Find(widget).GetAllBelow<ui::Text>()) {
    if (text->IsDisplayed()) return text->text;
  }
  throw std::runtime_error(fmt::format("\"{}\" shows no text", widget));
}

void Playtest::Screenshot(const std::filesystem::path& file) const { SaveScreenshot(file); }

bool Playtest::Logged(std::string_view text) const {
  return std::ranges::any_of(log_, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace brawnik
