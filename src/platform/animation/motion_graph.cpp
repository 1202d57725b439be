/*
 * Finds a parameter by a linear search for its name; where two share a name, the first is the one
 * found.
 */
#include "platform/animation/motion_graph.h"

#include <algorithm>
#include <stdexcept>

namespace brawnik {

int MotionGraph::ParameterIndex(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  if (found == parameters.end()) throw std::invalid_argument("there is no parameter named " + std::string(name));
  return static_cast<int>(found - parameters.begin());
}

}  // namespace brawnik
