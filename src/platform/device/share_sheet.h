#pragma once

#include <functional>
#include <string>

namespace brawnik {

// The system's way of passing a picture on to other people. A backend installs one as a service.
class ShareSheet {
 public:
  enum class Outcome { Shared, NotShared };
  struct Content {
    std::string title, text, link;  // text and link may be empty
    std::string imageName;          // a bare file name
    std::string imageBytes;
  };

  virtual ~ShareSheet() = default;

  // Calls back once, when the player has decided.
  virtual void Open(Content content, std::function<void(Outcome)> done) = 0;
};

}  // namespace brawnik
