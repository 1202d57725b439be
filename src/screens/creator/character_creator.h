#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text_field.h"

namespace brawnik {

// The first run's panel, where the player types a name and picks a boy or a girl. It starts hidden.
class CharacterCreator : public Component {
 public:
  // When the panel is switched off remotely, stores a profile without asking.
  void Show();
  void ChangeGender(int gender);
  void Accept();

  Handle<ui::TextField> UsernameField;
  Handle<ui::Button> BoyButton, GirlButton;

 private:
  void StoreProfile(const std::string& nameWhenEmpty);

  bool characterCreationEnabled = true;  // as last read, when the panel was asked for
};

}  // namespace brawnik
