#pragma once

namespace brawnik {

// Which of the publisher's backends is spoken to.
enum class TolvaneEnvironment { Development = 0, Production = 1 };

}  // namespace brawnik
