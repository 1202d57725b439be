#pragma once

#include <vector>

#include "platform/model/body/body_net.h"

namespace brawnik {

// The nodes of one tube, as (column, row). The column after the last is the first again.
struct BodyGrid {
  int columns = 0, rows = 0;
  std::vector<std::size_t> nodes;

  std::size_t At(int column, int row) const { return nodes[row * columns + column % columns]; }
};

// Adds the nodes of a tube, or of its mirrored twin, to the net.
BodyGrid LoftTube(const BodyPlan& plan, const BodyPlan::Tube& tube, bool mirrored, BodyNet& net);

}  // namespace brawnik
