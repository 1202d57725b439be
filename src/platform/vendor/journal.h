#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace brawnik {

// The latest things that were reported, oldest first, for the debug console and for tests.
class Journal {
 public:
  static constexpr std::size_t kCapacity = 2000;

  struct Entry {
    std::string name;
    std::string detail;
    bool operator==(const Entry&) const = default;
  };

  void Add(std::string_view name, std::string detail = "") {
    if (entries_.size() == kCapacity) entries_.pop_front();
    entries_.push_back({std::string(name), std::move(detail)});
  }
  void Clear() { entries_.clear(); }

  const std::deque<Entry>& Entries() const { return entries_; }
  int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(entries_, name, &Entry::name)); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
  }

  // The details of the entries with this name.
  std::vector<std::string> Details(std::string_view name) const {
    std::vector<std::string> details;
    for (const Entry& entry : entries_) {
      if (entry.name == name) details.push_back(entry.detail);
    }
    return details;
  }

 private:
  std::deque<Entry> entries_;
};

}  // namespace brawnik
