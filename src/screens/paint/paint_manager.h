#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/scene/single_instance.h"
#include "platform/scene/texture.h"

namespace brawnik {

// A picture for the body: built in, or painted by the player.
struct Skin {
  std::string Guid;
  std::string Creator;
  DateTime CreatedTime;
  bool isLocal = false;
  TextureRef SkinTexture;
};

class PaintManager : public Component {
 public:
  using Skin = brawnik::Skin;

  static inline Handle<PaintManager> Instance;

  std::vector<std::shared_ptr<Skin>> SavedSkins;  // the first is the fallback

 private:
  void OnCreate() override { BecomeInstance(Instance, *this); }
};

}  // namespace brawnik
