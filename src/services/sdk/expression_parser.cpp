/*
 * Evaluates a condition in a single pass from left to right, without building a tree. Run cuts off
 * one token at a time; operands go to values_, while operators and opening parentheses wait in
 * waiting_ until a looser operator, a closing parenthesis or the end of the text lets ApplyDownTo
 * work them off. The flag afterOperand_ says which kind of token may come next. A broken rule
 * throws Malformed, which EvaluateExpression turns into false.
 */
#include "services/sdk/expression_parser.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/storage/number_text.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

using Value = ExpressionParser::Value;

// This bounds waiting_, so pending operators count towards it as well as open parentheses.
constexpr std::size_t kDeepestNesting = 100;
// A word needs no space around it, so "level>=5" splits into three tokens. The minus sign is no
// word end, which lets "-5" reach ParseNumber whole.
constexpr std::string_view kWordEnds = " \t\r\n\"()=!<>&|";

struct Malformed {};

struct Operator {
  std::string_view sign;
  int precedence;
};

// The longer signs come first, so that "<=" is not taken for "<".
constexpr Operator kOperators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<=", 4},
                                   {">=", 4}, {"<", 4},  {">", 4},  {"!", 5}};
// Precedence 0 is below that of the real operators, so ApplyDownTo(1) stops at the parenthesis and
// leaves it for CloseParenthesis.
constexpr Operator kOpening = {"(", 0};

// Null counts as false, but a text that ParseBool cannot read makes the whole condition malformed.
bool ToBool(const Value& value) {
  if (const auto* truth = std::get_if<bool>(&value)) return *truth;
  if (const auto* number = std::get_if<double>(&value)) return *number != 0;
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return false;
  if (const auto truth = Utils::ParseBool(*text)) return *truth;
  throw Malformed{};
}

std::string ToText(const Value& value) {
  if (const auto* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
  if (const auto* number = std::get_if<double>(&value)) return fmt::to_string(*number);
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : "";
}

bool Apply(std::string_view sign, const Value& left, const Value& right) {
  if (sign == "||" || sign == "&&") {
    // Both sides are converted before either is judged, so an unreadable text on the right fails
    // the condition even when the left side has already decided it.
    const bool first = ToBool(left), second = ToBool(right);
    return sign == "||" ? first || second : first && second;
  }
  // Variants are equal only if they hold the same type: the number 5 is not equal to the text "5",
  // while two unknown variables, both null, are equal.
  if (sign == "==" || sign == "!=") return (left == right) == (sign == "==");
  const bool numbers = std::holds_alternative<double>(left) && std::holds_alternative<double>(right);
  // Two numbers compare by value and any other pair as text, so 10 > 9 holds, but "10" > "9" does
  // not, because '1' sorts before '9'.
  const std::partial_ordering order = numbers ? left <=> right : ToText(left) <=> ToText(right);
  if (order == 0) return sign.ends_with('=');
  return sign.starts_with('<') ? order < 0 : order > 0;
}

// The shunting-yard algorithm, applying each operator as it leaves the yard.
class Evaluation {
 public:
  Evaluation(const ExpressionParser::Variables& variables, std::string_view text)
      : variables_(variables), rest_(text) {}

  bool Run() {
    while (!(rest_ = Trimmed(rest_)).empty()) {
      TakeToken();
      if (waiting_.size() > kDeepestNesting) throw Malformed{};
    }
    ApplyDownTo(1);
    // A parenthesis left open is still waiting here, which makes the condition false.
    return waiting_.empty() && values_.size() == 1 && ToBool(values_.back());
  }

 private:
  void TakeToken() {
    if (Skip("(")) return Wait(kOpening);
    if (Skip(")")) return CloseParenthesis();
    for (const Operator& candidate : kOperators) {
      if (!Skip(candidate.sign)) continue;
      if (candidate.sign != "!") {
        Expect(true);
        // Operators that bind at least as tightly are applied first, so equals group from the
        // left. In "true || false && false", the && (2) leaves the || (1) waiting, and the result
        // is true.
        ApplyDownTo(candidate.precedence);
        afterOperand_ = false;
      }
      return Wait(candidate);
    }
    Expect(false);
    values_.push_back(Skip("\"") ? TakeText() : TakeWord());
    afterOperand_ = true;
  }

  bool Skip(std::string_view sign) {
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  std::string_view TakeUntil(std::string_view ends) {
    // When no end is found, the rest of the text is taken.
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(ends));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  Value TakeText() {
    const std::string_view text = TakeUntil("\"");
    if (!Skip("\"")) throw Malformed{};
    return std::string(text);
  }

  Value TakeWord() {
    const std::string_view word = TakeUntil(kWordEnds);
    // A sign outside the language, such as a single "&", ends a word before it begins; without
    // this check the loop in Run would never advance.
    if (word.empty()) throw Malformed{};
    if (word == "true" || word == "false") return word == "true";
    if (const auto number = ParseNumber<double>(word)) return *number;
    const auto variable = variables_.find(word);
    return variable == variables_.end() ? Value{} : variable->second;
  }

  // Operands and binary operators must take turns, which also keeps the stack of values from running dry.
  void Expect(bool afterOperand) const {
    if (afterOperand_ != afterOperand) throw Malformed{};
  }

  void Wait(Operator waiting) {
    // An opening parenthesis or "!" may only stand where an operand is due. A binary operator has
    // just cleared the flag and passes.
    Expect(false);
    waiting_.push_back(waiting);
  }

  void CloseParenthesis() {
    // The flag stays set afterwards, so the closed group counts as one operand; "()" fails here
    // because nothing precedes the closing sign.
    ApplyDownTo(1);
    if (waiting_.empty()) throw Malformed{};
    waiting_.pop_back();
  }

  void ApplyDownTo(int precedence) {
    Expect(true);
    for (; !waiting_.empty() && waiting_.back().precedence >= precedence; waiting_.pop_back()) {
      if (waiting_.back().sign == "!") {
        values_.back() = !ToBool(values_.back());
        continue;
      }
      // The right operand was pushed last, so it comes off first; the result then replaces the
      // left one.
      const Value right = std::move(values_.back());
      values_.pop_back();
      values_.back() = Apply(waiting_.back().sign, values_.back(), right);
    }
  }

  const ExpressionParser::Variables& variables_;
  std::string_view rest_;
  std::vector<Operator> waiting_;
  std::vector<Value> values_;
  bool afterOperand_ = false;
};

}  // namespace

bool ExpressionParser::EvaluateExpression(const Variables& variables, std::string_view condition) {
  try {
    return Evaluation(variables, condition).Run();
  } catch (const Malformed&) {
    return false;
  }
}

}  // namespace brawnik
