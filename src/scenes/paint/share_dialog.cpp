/*
 * Offers to save a shared picture as a file when no other share sheet is installed.
 * BuildShareDialog installs the dialog as the ShareSheet service. Open then shows the content and
 * keeps the caller's callback, Confirm writes the file, and Close hides the popup and reports the
 * outcome. A callback runs at most once, whether the player closes the dialog or another Open
 * does.
 */
#include "scenes/paint/share_dialog.h"

#include "platform/device/share_sheet.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "scenes/kit/widgets_panels.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// "Image.png", or else "Image 2.png" and so on: an earlier picture is never written over.
std::filesystem::path FreeFile(const std::filesystem::path& name) {
  const std::filesystem::path folder = Service<DataFolder>().File("Shared");
  std::filesystem::path file = folder / name;
  std::error_code unreadable;
  // The plain name counts as the first, so numbers start at 2: with "Image.png" and "Image 2.png"
  // there, the result is "Image 3.png". If the path cannot be examined, exists gives false and the
  // loop ends.
  for (int number = 2; std::filesystem::exists(file, unreadable); ++number) {
    file = folder / fmt::format("{} {}{}", name.stem().string(), number, name.extension().string());
  }
  return file;
}

class ShareDialog : public ShareSheet, public Tracked {
 public:
  explicit ShareDialog(SceneObject& root)
      : popup_(kit::MakePopup(MakeSystemCanvas(root), "ShareSheet", {600, 480}, "")),
        message_(kit::Caption(popup_.card, "ShareMessage", Inset(36, 70, 36, 160), "", 30)),
        confirm_(kit::Button(popup_.card, "ShareConfirm", At(kBottom, {0, 88}, {400, 96}), kGreen, "save", "OK")) {
    kit::OnClick(confirm_, *this, &ShareDialog::Confirm);
    kit::OnClick(popup_.close, *this, &ShareDialog::Close);
  }

  void Open(Content content, std::function<void(Outcome)> done) override {
    // Ends a request that is still open, before its callback and outcome are overwritten.
    Close();
    content_ = std::move(content);
    done_ = std::move(done);
    outcome_ = Outcome::NotShared;
    popup_.title.text = content_.title;
    std::string message;
    for (const std::string& line : {content_.text, content_.link}) {
      if (!line.empty()) message += line + "\n";
    }
    Say(message + "Keep this picture as a file, to send to anyone you like?", "save", "SAVE PICTURE");
    popup_.dimmer.Show();
  }

 private:
  static Canvas& MakeSystemCanvas(SceneObject& root) {
    Canvas& canvas = MakeCanvas(root, "ShareDialog", sort_order::kSystemDialogs);
    // The dialog holds references into this canvas, so the canvas has to last as long as the
    // service does.
    canvas.Object().KeepAcrossScenes();
    return canvas;
  }

  void Say(std::string message, std::string icon, std::string label) {
    message_.text = std::move(message);
    kit::IconOf(confirm_).sprite = std::move(icon);
    kit::LabelOf(confirm_).text = std::move(label);
  }

  void Confirm() {
    // After a save the same button reads DONE and only closes; otherwise a second press would
    // write another copy. A failed save leaves the outcome at NotShared, so the next press tries
    // again.
    if (outcome_ == Outcome::Shared) return Close();
    try {
      const std::filesystem::path file = FreeFile(content_.imageName);
      WriteFile(file, content_.imageBytes);
      outcome_ = Outcome::Shared;
      Say("The picture is in\n" + file.string(), "check", "DONE");
    } catch (const FileError& error) {
      Say(std::string("The picture was not saved.\n") + error.what(), "save", "TRY AGAIN");
    }
  }

  void Close() {
    popup_.dimmer.Hide();
    // The callback is taken out of done_ before it runs, so it may itself call Open, and a second
    // Close calls nothing.
    if (const auto done = std::exchange(done_, nullptr)) done(outcome_);
  }

  // Declared before message_ and confirm_, which are built on its card: members are initialised in
  // this order.
  kit::Popup popup_;
  Text& message_;
  Button& confirm_;
  Content content_;
  std::function<void(Outcome)> done_;
  Outcome outcome_ = Outcome::NotShared;
};

}  // namespace

void BuildShareDialog(SceneObject& root) {
  if (!FindService<ShareSheet>()) Runtime::Current().Install<ShareSheet, ShareDialog>(root);
}

}  // namespace brawnik
