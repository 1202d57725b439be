#pragma once

#include "platform/ui/widget.h"

namespace brawnik {

class ItemGroup;
class PaintManager;

// The tray along the bottom of paint mode, with a tab each for the colours, the brushes and the tools.
void BuildPaintTray(ui::Parent canvas, PaintManager& manager, const ItemGroup& brushes, const ItemGroup& colors);

}  // namespace brawnik
