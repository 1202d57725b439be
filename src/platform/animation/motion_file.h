#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/animation/motion_graph.h"

// Animation graphs and clips as JSON; assets/character/README.md describes both forms.
namespace brawnik {

// `readFile` gives the text of the graph's file and of the clip files it names. Throws a FileError that names the file
// and the field.
MotionGraph LoadMotionGraph(std::string_view file, const std::function<std::string(std::string_view)>& readFile);

}  // namespace brawnik
