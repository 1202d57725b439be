#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brawnik {

// The parameters of one analytics event: Params::New().Set("item", id).Set("cost", 25)
struct Params {
  static constexpr std::size_t MaxParameterCount = 8;

  template <class T>
  using Values = std::vector<std::pair<std::string, T>>;

  static Params New() { return {}; }

  // A key keeps its first position. A ninth key of one type is dropped with an error line.
  Params& Set(std::string_view key, std::string value);
  Params& Set(std::string_view key, int value);
  Params& Set(std::string_view key, double value);
  Params& CustomString(std::string data);

  std::string ToString() const;

  Values<std::string> stringVals;
  Values<int> intVals;
  Values<double> doubleVals;
  std::optional<std::string> customData;
};

}  // namespace brawnik
