#pragma once

#include <functional>

namespace brawnik {

// Runs `measure` in a copy of this process and gives its result, so that no measurement inherits another's memory or
// warm caches. This process must not have started GL, whose threads a copy would lack. Throws when the copy fails.
double InOwnProcess(const std::function<double()>& measure);

// Of this process.
double ResidentMegabytes();
double PeakResidentMegabytes();
double ProcessorMilliseconds();

// On a steady clock.
double WallMilliseconds();

}  // namespace brawnik
