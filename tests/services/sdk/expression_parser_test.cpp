/*
 * Feeds condition texts to the expression parser and checks only the resulting truth value. A
 * malformed text gives the same false as a condition that does not hold, so the cases are split by
 * reason.
 */
#include "services/sdk/expression_parser.h"

#include <gtest/gtest.h>

namespace brawnik {
namespace {

// Any name other than these three is unknown to the parser.
bool Holds(std::string_view condition) {
  return ExpressionParser::EvaluateExpression({{"level", 5.0}, {"ltv", 0.5}, {"newSession", true}}, condition);
}

TEST(Conditions, ThatHold) {
  // Some cases fix precedence: "true || false && false" would be false if || bound as tightly as
  // &&. Others fix types: 5 is not above 10 as a number, but "5" sorts after "10" as text.
  for (const char* condition : {"level >= 5 && newSession == true",
                                "level>4&&level<6",
                                "level <= 5",
                                "level == 5.0",
                                "ltv > -1",
                                "level",
                                "true || false && false",
                                "!(level < 5)",
                                "!!newSession",
                                "level > 1 == true",
                                "!false && !false",
                                "newSession &&!false",
                                "level > 10 || (ltv >= 0.5 && newSession)",
                                "\"a b\" < \"b\"",
                                "level > \"10\"",
                                "level != \"5\"",
                                "unknown == other",
                                "unknown != 0",
                                "!unknown",
                                "unknown > 1 || true",
                                "\"True\""}) {
    EXPECT_TRUE(Holds(condition)) << condition;
  }
}

TEST(Conditions, ThatDoNot) {
  // In "!level == 5" the negation comes first, so a boolean is compared with 5.
  for (const char* condition : {"level > 5", "level < 5", "level == 5.000001", "(true || false) && false", "0",
                                "newSession == 1", "unknown", "unknown > 1", "!level == 5"}) {
    EXPECT_FALSE(Holds(condition)) << condition;
  }
}

TEST(Conditions, ThatAreMalformedAreFalse) {
  // A word that is no boolean spoils the whole condition, even beside "|| true".
  for (const char* condition : {"", " ", "(", "()", "(true", "true)", "true true", "true &&", "|| true", "true & true",
                                "level = 5", "true !", "true true ||", "\"true", "\"word\" || true", "!"}) {
    EXPECT_FALSE(Holds(condition)) << condition;
  }
  const auto nested = [](int depth) { return std::string(depth, '(') + "true" + std::string(depth, ')'); };
  EXPECT_TRUE(Holds(nested(50)));
  EXPECT_FALSE(Holds(nested(1'000'000)));
  // An even number of negations would yield true, so false shows that the depth was refused.
  EXPECT_FALSE(Holds(std::string(1'000'000, '!') + "true"));
}

}  // namespace
}  // namespace brawnik
