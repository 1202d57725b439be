#pragma once

#include <filesystem>

#include "platform/render/renderer.h"

// Drawing without a window or a display, for tools and tests.
namespace brawnik {

// Gives the Runtime a Renderer unless it has one. Call it before the scenes are built, or their previews come out
// blank.
Renderer& InstallOffscreenRenderer();

// From now on every frame is drawn just as for a window, and ends only when the GPU has finished it.
void DrawEveryFrameOffscreen();

// Writes the present state of the screen as a PNG. Throws FileError.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace brawnik
