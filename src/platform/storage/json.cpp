/*
 * Maps values to and from a tree of JSON nodes, with the same visitor for both directions. Read
 * checks and parses the text into a tree before the visit; Write starts from a null node and
 * prints the tree after it. Each mapper points at one node, and Child links it to its parent, from
 * which Path builds the place named in an error. A mapper must therefore not outlive its parent or
 * the document. Most MapPlain overloads store the value when writing, run the same check in both
 * directions, and assign only when reading.
 */
#include "platform/storage/json.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/number_text.h"

namespace brawnik {
namespace {

using Node = nlohmann::ordered_json;

// Copying and printing a document recurse, so hostile nesting would overflow the stack.
constexpr std::size_t kDeepestNesting = 64;
// The parser compares each key with those before it in its object, so a million keys in one would take an hour.
// This allows one object of 14,000 members, or any number of ordinary ones.
constexpr std::size_t kMostKeyComparisons = 100'000'000;

// Scans the raw text before the parser spends any time or stack on it. Each colon outside a text
// counts as a key and adds the number of keys before it in its object: three members cost 0 + 1 +
// 2 = 3, and 14,000 cost 97,993,000. Bad syntax is left for the parser to report.
void CheckShape(std::string_view text) {
  std::vector<std::size_t> keysAtLevel;
  std::size_t comparisons = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inText = !inText;
    } else if (inText) {
      // Skips the escaped character, so that \" does not end the text.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      keysAtLevel.push_back(0);
      if (keysAtLevel.size() > kDeepestNesting) {
        throw JsonError(fmt::format("nested deeper than {} levels", kDeepestNesting));
      }
    } else if ((c == ']' || c == '}') && !keysAtLevel.empty()) {
      keysAtLevel.pop_back();
    } else if (c == ':' && !keysAtLevel.empty()) {
      comparisons += keysAtLevel.back()++;
      if (comparisons > kMostKeyComparisons) throw JsonError("an object has too many members");
    }
  }
}

// Leaves out the library's error code and its quote of the text, which may be huge or hold a secret.
std::string Explain(const Node::exception& error) {
  std::string_view message = error.what();
  message.remove_prefix(message.find("] ") + 2);
  // When the message has no such ending, find gives npos and the limit of 200 bytes applies.
  return std::string(message.substr(0, std::min<std::size_t>(message.find("; last read"), 200)));
}

Node Parse(std::string_view text) {
  if (Trimmed(text).empty()) return nullptr;
  CheckShape(text);
  try {
    return Node::parse(text);
  } catch (const Node::exception& error) {
    throw JsonError(Explain(error));
  }
}

std::string Print(const Node& node, bool indented = false) {
  // The library's default handler would throw on bytes that are not UTF-8, and ToJson promises not
  // to.
  return node.dump(indented ? 2 : -1, ' ', false, Node::error_handler_t::replace);
}

std::string_view Describe(const Node& node) {
  if (node.is_null()) return "nothing";
  if (node.is_object()) return "an object";
  if (node.is_array()) return "a list";
  if (node.is_string()) return "a text";
  return node.is_boolean() ? "a truth value" : "a number";
}

const std::string& TextOf(const Node& node) { return node.get_ref<const std::string&>(); }

std::optional<std::int64_t> WholeNumberOf(const Node& node) {
  if (node.is_string()) return ParseNumber<std::int64_t>(TextOf(node));
  // 3.0 prints as "3" and can be read as a whole number, while 2.5 keeps its point.
  if (node.is_number_float()) return ParseNumber<std::int64_t>(fmt::format("{:.17g}", node.get<double>()));
  // An unsigned number above the signed range turns negative in the conversion:
  // 18446744073709551615 would become -1.
  if (!node.is_number() || (node.is_number_unsigned() && node.get<std::int64_t>() < 0)) return std::nullopt;
  return node.get<std::int64_t>();
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned digits = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so anything short of the end is
  // refused. Eight digits still fit in 32 bits.
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  // "#ff880080" gives the colour ff8800 and an alpha of 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 255) / 255.f);
}

std::string PrintColor(Color color) {
  // Clamping keeps each part within two hex digits. 0.5 becomes 127.5, which rounds to 128 and
  // prints as 80.
  const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
  const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
  return byte(color.a) == 255 ? rgb : fmt::format("{}{:02x}", rgb, byte(color.a));
}

}  // namespace

void JsonMapper::Read(std::string_view text, void* value, Visitor visit) {
  Node document = Parse(text);
  JsonMapper root(&document, true, {});
  visit(root, value);
}

std::string JsonMapper::Write(JsonFormat format, void* value, Visitor visit) {
  Node document;
  JsonMapper root(&document, false, format);
  visit(root, value);
  return Print(document, format.indented);
}

bool JsonMapper::Has(std::string_view key) const {
  const auto member = node_->find(key);
  return member != node_->end() && !member->is_null();
}

bool JsonMapper::IsNumber() const { return node_->is_number(); }
bool JsonMapper::IsText() const { return node_->is_string(); }
bool JsonMapper::IsList() const { return node_->is_array(); }
bool JsonMapper::IsNull() const { return node_->is_null(); }

void JsonMapper::Fail(std::string_view problem) const {
  throw JsonError(parent_ ? fmt::format("{}: {}", Path(), problem) : std::string(problem));
}

void JsonMapper::Fail(std::string_view key, std::string_view problem) const {
  // Has is also false when this node is no object, so Required can arrive here with a list. This
  // check then reports the list instead of a missing member.
  Expect(node_->is_object(), "an object");
  // The child has no node and serves only to put the key into the path.
  Child(nullptr, key, 0).Fail(problem);
}

void JsonMapper::Expect(bool found, std::string_view wanted) const {
  if (!found) Fail(fmt::format("expected {}, found {}", wanted, Describe(*node_)));
}

// Climbs to the root, whose path is empty. For items[3].Cost the steps are "items", "items[3]" and
// "items[3].Cost"; a member directly under the root gets no dot.
std::string JsonMapper::Path() const {
  if (!parent_) return "";
  if (parent_->IsList()) return fmt::format("{}[{}]", parent_->Path(), index_);
  return fmt::format("{}{}{}", parent_->Path(), parent_->parent_ ? "." : "", key_);
}

JsonMapper JsonMapper::Child(Node* node, std::string_view key, std::size_t index) const {
  JsonMapper child(node, reading_, format_);
  child.parent_ = this;
  child.key_ = key;
  child.index_ = index;
  return child;
}

JsonMapper JsonMapper::Member(std::string_view key) {
  // Writing adds the member as null for the child to fill. The object keeps its members in a
  // vector, so adding another may move this node: finish with one child before asking for the
  // next.
  if (!reading_) return Child(&((*node_)[std::string(key)] = nullptr), key, 0);
  Expect(node_->is_object(), "an object");
  const auto member = node_->find(key);
  return Child(member == node_->end() ? nullptr : &*member, key, 0);
}

JsonMapper JsonMapper::MemberAt(std::size_t index) {
  // The key is a view into the document, and stays valid as long as that does.
  auto& [key, node] = *(node_->get_ref<Node::object_t&>().begin() + index);
  return Child(&node, key, 0);
}

JsonMapper JsonMapper::Element(std::size_t index) { return Child(&(*node_)[index], {}, index); }

// Runs after the member is written, since only then is it known whether an empty optional or a
// number that is not finite left it null.
void JsonMapper::OmitIfNull(std::string_view key) {
  if (format_.omitNulls && !Has(key)) node_->erase(std::string(key));
}

void JsonMapper::BeginRecord() {
  // A record without members thus prints as {} and not null. A node that already holds "$type" is
  // kept.
  if (!reading_ && IsNull()) *node_ = Node::object();
}

std::size_t JsonMapper::BeginList(std::size_t size, bool fixedSize) {
  // All entries exist as nulls from the start, so the list never grows and its elements stay in
  // place while they are filled.
  if (!reading_) *node_ = Node::array_t(size);
  Expect(IsList(), "a list");
  if (fixedSize && node_->size() != size) Fail(fmt::format("expected {} entries, found {}", size, node_->size()));
  return node_->size();
}

std::size_t JsonMapper::BeginMap() {
  BeginRecord();
  Expect(node_->is_object(), "an object");
  return node_->size();
}

// "$type" may name the class with its namespace before it and its module after a comma.
std::string JsonMapper::ReadTypeName() {
  std::string name;
  (*this)("$type", name);
  // "Game.Items.Sword, Game" is cut to "Game.Items.Sword" here and to "Sword" below. A name
  // without a dot or plus stays whole, because npos + 1 is 0.
  name = name.substr(0, name.find(','));
  return name.substr(name.find_last_of(".+") + 1);
}

void JsonMapper::WriteTypeName(std::string_view name) {
  // MapNullable calls this before it maps the members, which puts "$type" first in the object.
  if (format_.typeNames && !name.empty()) (*node_)["$type"] = name;
}

std::size_t JsonMapper::MapName(std::string_view key, std::size_t value,
                                std::initializer_list<std::string_view> names) {
  // A missing or null member keeps the value it had.
  if (reading_ && !Has(key)) return value;
  std::string name(value < names.size() ? names.begin()[value] : "");
  (*this)(key, name);
  if (!reading_) return value;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail(key, fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
  // The position in names is the enum's value: with names "low" and "high", "high" gives 1. The
  // match is exact, case included.
  return found - names.begin();
}

std::int64_t JsonMapper::MapInteger(std::int64_t value, std::int64_t least, std::uint64_t most) {
  if (!reading_) *node_ = value;
  const auto number = WholeNumberOf(*node_);
  Expect(number.has_value(), "a whole number");
  // A plain comparison would convert -1 to a huge unsigned number and refuse it for a signed type;
  // cmp_greater compares the true values.
  if (reading_ && (*number < least || std::cmp_greater(*number, most)))
    Fail(fmt::format("{} is out of range", *number));
  return *number;
}

void JsonMapper::MapFloats(float* values, std::size_t count) {
  BeginList(count, true);
  for (std::size_t i = 0; i < count; ++i) Element(i).MapPlain(values[i]);
}

void JsonMapper::MapPlain(bool& value) {
  if (!reading_) *node_ = value;
  Expect(node_->is_boolean(), "true or false");
  if (reading_) value = node_->get<bool>();
}

void JsonMapper::MapPlain(float& value) {
  if (!reading_) {
    // Widened as it is, 0.1f would print as 0.10000000149011612.
    if (const auto shortest = ParseNumber<double>(fmt::to_string(value))) *node_ = *shortest;
    return;
  }
  double wide = 0;
  MapPlain(wide);
  // 1e39 is a fine double but becomes infinite as a float.
  if (!std::isfinite(static_cast<float>(wide))) Fail(fmt::format("{} is out of range", wide));
  value = static_cast<float>(wide);
}

void JsonMapper::MapPlain(double& value) {
  if (!reading_) {
    // Otherwise the node keeps the null it was made with, as JSON has no spelling for NaN or
    // infinity.
    if (std::isfinite(value)) *node_ = value;
    return;
  }
  // A text that spells no number leaves this empty, and the check below then rejects it.
  const auto spelled = IsText() ? ParseNumber<double>(TextOf(*node_)) : std::nullopt;
  Expect(spelled || IsNumber(), "a number");
  value = spelled ? *spelled : node_->get<double>();
}

void JsonMapper::MapPlain(std::string& value) {
  if (!reading_) *node_ = value;
  Expect(IsText() || IsNumber(), "a text");
  // A number arrives as the library prints it, so 1.50 becomes "1.5".
  if (reading_) value = IsText() ? TextOf(*node_) : Print(*node_);
}

void JsonMapper::MapPlain(DateTime& value) {
  if (!reading_) *node_ = value.ToString();
  const auto date = IsText() ? DateTime::Parse(TextOf(*node_)) : std::nullopt;
  // Writing ends before the check, so a date that cannot be parsed back does not make it throw.
  if (!reading_) return;
  Expect(date.has_value(), "an ISO 8601 date");
  value = *date;
}

void JsonMapper::MapPlain(Color& value) {
  if (!reading_) *node_ = PrintColor(value);
  const auto color = IsText() ? ParseColor(TextOf(*node_)) : std::nullopt;
  Expect(color.has_value(), "a colour like \"#ff8800\"");
  if (reading_) value = *color;
}

// Writing parses without exceptions. Text that is not valid JSON is discarded and leaves the node
// as it was.
void JsonMapper::MapPlain(RawJson& value) {
  if (reading_) {
    value.text = IsNull() ? "" : Print(*node_);
  } else if (Node parsed = Node::parse(value.text, nullptr, false); !parsed.is_discarded()) {
    *node_ = std::move(parsed);
  }
}

}  // namespace brawnik
