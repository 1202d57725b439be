#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brawnik {

// The condition language of dynamic events: level >= 5 && (ltv > 0.5 || !newSession)
//
// Operands are numbers, "texts", true, false and variables; an unknown variable is null. From the loosest, the
// operators are ||, &&, == and !=, the four orderings, and !.
struct ExpressionParser {
  using Value = std::variant<std::monostate, bool, double, std::string>;
  using Variables = std::map<std::string, Value, std::less<>>;

  // A condition that is malformed or nested too deeply is false.
  static bool EvaluateExpression(const Variables& variables, std::string_view condition);
};

}  // namespace brawnik
