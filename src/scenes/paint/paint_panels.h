#pragma once

#include "platform/ui/widget.h"

// What opens over paint mode. Each starts hidden.
namespace brawnik {

class PaintManager;
class SavedSkinsPage;
class ShareYourWork;

void BuildColorPicker(ui::Parent canvas, PaintManager& manager);
SavedSkinsPage& BuildSkinsPage(ui::Parent canvas);
ShareYourWork& BuildSharePanel(ui::Parent canvas);
void BuildSaveReminder(ui::Parent canvas, PaintManager& manager);
void BuildSaveMessages(ui::Parent canvas, PaintManager& manager);

// The watch-ad button that saves the painting.
void BuildSaveButton(ui::Parent parent, std::string name, const ui::Placement& place, PaintManager& manager);

}  // namespace brawnik
