#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace brawnik {

// A tool's jobs by name. Each source file adds its own, by defining a constant of this type.
template <class Job>
struct Catalogued {
  Catalogued(std::string name, Job job) { All().emplace(std::move(name), std::move(job)); }

  // Those named, or all when none is. Throws at an unknown name.
  static std::map<std::string, Job> Choose(const std::vector<std::string>& names) {
    if (names.empty()) return All();
    std::map<std::string, Job> chosen;
    for (const std::string& name : names) {
      if (!All().contains(name)) throw std::runtime_error("nothing is named \"" + name + "\"");
      chosen.insert(*All().find(name));
    }
    return chosen;
  }

 private:
  // Local, because the constants are made before main and in no fixed order.
  static std::map<std::string, Job>& All() {
    static std::map<std::string, Job> all;
    return all;
  }
};

}  // namespace brawnik
