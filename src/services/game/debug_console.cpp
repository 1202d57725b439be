/*
 * Keeps the newest log lines in a bounded queue and refreshes a status line a few times a second.
 * The panel's fixed rows are a window on one of three lists, built anew at each redraw from the
 * log, the recent events or the remote variables. The scroll offset counts from the newest end, so
 * 0 shows the last lines.
 */
#include "services/game/debug_console.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/text.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr std::size_t kKeptLines = 500;
constexpr std::size_t kRowBytes = 64;
constexpr double kRedrawSeconds = 0.25;

Color ColorOf(LogLevel level) {
  // Indexed by the level's numeric value, so the order has to match LogLevel, and a new level
  // needs a colour here.
  constexpr unsigned kColors[] = {0xE6E3FF, 0xFFD45C, 0xFF8A92, 0xFFB067};
  return Color::Hex(kColors[static_cast<int>(level)]);
}

// Never cuts inside a UTF-8 sequence.
std::string OneRow(std::string_view text) {
  // Without a line break `find` gives npos, the largest value, which the minimum then ignores.
  std::size_t end = std::min({text.size(), text.find('\n'), kRowBytes});
  if (end == text.size()) return std::string(text);
  while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

}  // namespace

void DebugConsole::OnCreate() {
  Runtime::Current().log.OnLine.Connect(*this, [this](LogLevel level, const auto& text) { Remember(level, text); });
  lastRedraw_ = Clock::RealTime();
}

void DebugConsole::Remember(LogLevel level, const std::string& text) {
  if (log_.size() == kKeptLines) log_.pop_front();
  log_.push_back({OneRow(text), level});
}

void DebugConsole::OnFrame() {
  ++framesSinceRedraw_;
  const double elapsed = Clock::RealTime() - lastRedraw_;
  if (elapsed < kRedrawSeconds) return;

  const Display& display = Service<Display>();
  // Divides by the time really passed, not by the nominal interval: 15 frames in 0.25 s give 60
  // fps.
  status->text = fmt::format("{:.0f} fps    {} x {}    {}", framesSinceRedraw_ / elapsed, display.RenderWidth(),
                             display.RenderHeight(), OneRow(RemoteConfig::GetInstance().GetTag()));
  lastRedraw_ = Clock::RealTime();
  framesSinceRedraw_ = 0;
  if (panel->IsShown()) Redraw();
}

void DebugConsole::Toggle() {
  panel->SetShown(!panel->IsShown());
  // OnFrame skips the rows while the panel is hidden, so they are brought up to date here.
  Redraw();
}

void DebugConsole::ShowPage(Page page) {
  page_ = page;
  scroll_ = 0;
  Redraw();
}

void DebugConsole::Scroll(int screens) {
  scroll_ += screens * static_cast<int>(rows.size());
  Redraw();
}

std::vector<DebugConsole::Line> DebugConsole::PageLines() const {
  if (page_ == Page::Log) return {log_.begin(), log_.end()};
  std::vector<Line> lines;
  if (page_ == Page::Events) {
    for (const auto& [type, detail] : Tolvane::RecentEvents().Entries())
      lines.push_back({OneRow(type + "  " + detail)});
  } else {
    for (const auto& [key, value] : RemoteConfig::GetInstance().variables) {
      lines.push_back({OneRow(key + " = " + value.value_or("null"))});
    }
  }
  return lines;
}

void DebugConsole::Redraw() {
  std::vector<Line> lines = PageLines();
  // Pads a short page with empty lines, so that each row has a line and the subtraction below
  // cannot wrap.
  lines.resize(std::max(lines.size(), rows.size()));
  const int unseen = static_cast<int>(lines.size() - rows.size());
  scroll_ = std::clamp(scroll_, 0, unseen);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const Line& line = lines[unseen - scroll_ + row];
    rows[row]->text = line.text;
    rows[row]->color = ColorOf(line.level);
  }
}

}  // namespace brawnik
