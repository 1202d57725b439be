#pragma once

#include <string>
#include <string_view>

namespace brawnik {

// A random (version 4) GUID such as "3f2b8c1e-7a4d-4e9b-b1c2-5d6e7f809a1b". It is drawn from the system's entropy and
// not from the runtime's generator, because two runs with one seed must not hand out the same ids.
std::string NewGuid();

// Whether the text has that form: 8-4-4-4-12 hexadecimal digits.
bool IsGuid(std::string_view text);

}  // namespace brawnik
