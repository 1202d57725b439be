#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/scene/component.h"

namespace brawnik {

namespace ui {
class Text;
}

// The developer overlay of admin mode: the frame rate, and the end of the log, the analytics or the remote values.
class DebugConsole : public Component {
 public:
  enum class Page { Log, Events, Remote };

  // Set by the scene.
  Handle<SceneObject> panel;
  Handle<ui::Text> status;
  std::vector<Handle<ui::Text>> rows;

  void Toggle();
  void ShowPage(Page page);
  // Moves that many screens toward the older lines; back toward the newest when negative.
  void Scroll(int screens);

 private:
  struct Line {
    std::string text;
    LogLevel level = LogLevel::Info;
  };

  void OnCreate() override;
  void OnFrame() override;
  void Remember(LogLevel level, const std::string& text);
  std::vector<Line> PageLines() const;
  void Redraw();

  std::deque<Line> log_;
  Page page_ = Page::Log;
  int scroll_ = 0;
  double lastRedraw_ = 0;
  int framesSinceRedraw_ = 0;
};

}  // namespace brawnik
