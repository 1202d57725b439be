/*
 * Runs one routine that reports trouble with the saved game in a single shared dialog. It first
 * tells of files set aside at loading, then watches for saving problems for as long as it runs.
 */
#include "scenes/services/save_notices.h"

#include <fmt/format.h>

#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "scenes/kit/message_dialog.h"

namespace brawnik {
namespace {

// A lock held for a moment by a backup program is not worth a dialog.
constexpr double kPatienceSeconds = 2;

// Finishes only when the player has closed the dialog, so the next notice cannot overwrite this
// one. Dialog and message are taken by value, because the routine's frame must own them while it
// is suspended.
Routine Tell(kit::MessageDialog dialog, std::string message) {
  dialog.message.text = std::move(message);
  dialog.dimmer.Show();
  co_await Until([&dialog] { return !dialog.dimmer.IsShown(); });
}

Routine WatchTheStore(kit::MessageDialog dialog) {
  const Store& store = Service<Store>();
  if (!store.SetAsideAs().empty()) {
    Routine notice = Tell(dialog, fmt::format("Your saved game could not be read, so a new one has begun. The old file "
                                              "is kept in the data folder as {}.",
                                              store.SetAsideAs().filename().string()));
    co_await notice;
  }
  if (!store.LogSetAsideAs().empty()) {
    Routine notice = Tell(dialog, fmt::format("The last moments of your saved game could not be read, so the game goes "
                                              "on from just before them. What is left of them is kept in the data "
                                              "folder as {}.",
                                              store.LogSetAsideAs().filename().string()));
    co_await notice;
  }
  for (;;) {
    co_await Until([&store] { return !store.SaveProblem().empty(); });
    co_await RealSeconds(kPatienceSeconds);
    // A problem that has gone after the two seconds leads back to waiting, without a dialog.
    if (store.SaveProblem().empty()) continue;
    Routine notice = Tell(dialog,
                          "Your progress cannot be saved right now. Is the disk full? The game keeps trying, and "
                          "nothing is lost while it stays open.");
    co_await notice;
    // Gives one dialog for each lasting problem. Without this wait, a disk that stays full would
    // bring the notice back two seconds after it was closed.
    co_await Until([&store] { return store.SaveProblem().empty(); });
  }
}

}  // namespace

void BuildSaveNotices(SceneObject& root) {
  ui::Canvas& canvas = ui::MakeCanvas(root, "SaveNotices", sort_order::kSystemDialogs);
  WatchTheStore(kit::MakeMessageDialog(canvas, "SaveNotice", "Saved game", "shield", palette::kOrange)).Launch(canvas);
}

}  // namespace brawnik
