#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/date_time.h"
#include "platform/runtime/math.h"

// A record declares its JSON form once, and that one function both reads and writes it:
//
//   struct Offer {
//     std::string name;
//     std::vector<int> prices;
//     void MapJson(JsonMapper& json) {
//       json.Required("name", name);
//       json("prices", prices);
//     }
//   };
//   const auto offer = FromJson<Offer>(ToJson(other));
//
// A member may be a bool, a number, an enum (as its number), a string, a DateTime (ISO 8601), a Vec2/3/4 ([x, y, z]),
// a Color ("#rrggbb" or "#rrggbbaa"), a RawJson, another record, or an optional, smart pointer, array, list or
// string-keyed map of these. A free MapJson(JsonMapper&, T&) beside a type serves as well as the method.
//
// Members are written in the order they are mapped. Reading ignores unknown members; a missing or null one keeps its
// value, except that null empties an optional or a pointer. A number may come as text, and a text as a number.
//
// A class family held by pointer gives its base `virtual std::string_view JsonTypeName() const` (empty for the base
// itself) and `static std::shared_ptr<Base> MakeForJson(std::string_view typeName)`; "$type" then selects the class.
namespace brawnik {

// Says what was wrong and where: `items[3].Cost: expected a number, found a list`.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Any JSON value, kept as compact text until its type is known. Empty stands for null.
struct RawJson {
  std::string text;
  bool operator==(const RawJson&) const = default;
};

struct JsonFormat {
  bool indented = false;
  bool omitNulls = false;
  bool typeNames = false;
};

// Stands at one value of a document that is being read or written.
class JsonMapper {
 public:
  template <class T>
  void operator()(std::string_view key, T& value) {
    JsonMapper member = Member(key);
    if (member.IsMissing() || (reading_ && member.IsNull() && !kNullable<T>)) return;
    member.Value(value);
    if (!reading_) OmitIfNull(key);
  }

  template <class T>
  void Required(std::string_view key, T& value) {
    if (reading_ && !Has(key)) Fail(key, "is missing");
    (*this)(key, value);
  }

  // An enum spelled as a word; `names` is in the order of its values.
  template <class Enum>
  void Named(std::string_view key, Enum& value, std::initializer_list<std::string_view> names) {
    value = static_cast<Enum>(MapName(key, static_cast<std::size_t>(value), names));
  }

  // Maps this very value and not a member of it, for a record whose JSON form is a bare list, text or number.
  template <class T>
  void Value(T& value);

  bool Reading() const { return reading_; }
  // These ask about the value being read. Has is false for a null member.
  bool Has(std::string_view key) const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;

  // Rejects this value, or a member of it, with a JsonError that names its path.
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

  // For ReadJson and ToJson below; they keep the JSON library out of this header.
  using Visitor = void (*)(JsonMapper&, void*);
  static void Read(std::string_view text, void* value, Visitor visit);
  static std::string Write(JsonFormat format, void* value, Visitor visit);
  template <class T>
  static void Visit(JsonMapper& json, void* value) {
    json.Value(*static_cast<T*>(value));
  }

 private:
  using Node = nlohmann::ordered_json;
  template <class T>
  static constexpr bool kNullable = requires(T value) {
    value.reset(), *value;
  };

  JsonMapper(Node* node, bool reading, JsonFormat format) : node_(node), reading_(reading), format_(format) {}
  JsonMapper Child(Node* node, std::string_view key, std::size_t index) const;
  JsonMapper Member(std::string_view key);
  JsonMapper MemberAt(std::size_t index);
  JsonMapper Element(std::size_t index);
  std::string Path() const;
  bool IsMissing() const { return node_ == nullptr; }
  bool IsNull() const;
  void Expect(bool found, std::string_view wanted) const;
  void OmitIfNull(std::string_view key);
  void BeginRecord();
  // Both give the number of entries to map: `size` when writing, the document's when reading.
  std::size_t BeginList(std::size_t size, bool fixedSize = false);
  std::size_t BeginMap();
  std::string ReadTypeName();
  void WriteTypeName(std::string_view name);
  std::size_t MapName(std::string_view key, std::size_t value, std::initializer_list<std::string_view> names);
  std::int64_t MapInteger(std::int64_t value, std::int64_t least, std::uint64_t most);
  void MapFloats(float* values, std::size_t count);

  void MapPlain(bool& value);
  void MapPlain(float& value);
  void MapPlain(double& value);
  void MapPlain(std::string& value);
  void MapPlain(DateTime& value);
  void MapPlain(Color& value);
  void MapPlain(RawJson& value);
  template <int Size>
  void MapPlain(glm::vec<Size, float>& value) {
    MapFloats(&value.x, Size);
  }
  template <class T, std::size_t Size>
  void MapPlain(std::array<T, Size>& values) {
    BeginList(Size, true);
    for (std::size_t i = 0; i < Size; ++i) Element(i).Value(values[i]);
  }
  template <class T>
  void MapNullable(T& holder);
  template <class T>
  void MapList(T& list);
  template <class T>
  void MapByName(T& map);

  Node* node_;
  bool reading_;
  JsonFormat format_;
  const JsonMapper* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
};

// Reads over `value`, whose members stay as they are where the text has none. Throws JsonError, leaving it half read.
// Blank text counts as null.
template <class T>
void ReadJson(std::string_view text, T& value) {
  JsonMapper::Read(text, &value, &JsonMapper::Visit<T>);
}

template <class T>
T FromJson(std::string_view text) {
  T value{};
  ReadJson(text, value);
  return value;
}

// Never throws: a number that is not finite becomes null, and bytes that are not UTF-8 become U+FFFD.
template <class T>
std::string ToJson(const T& value, JsonFormat format = {}) {
  return JsonMapper::Write(format, const_cast<T*>(&value), &JsonMapper::Visit<T>);
}

template <class T>
void JsonMapper::Value(T& value) {
  if constexpr (requires { value.MapJson(*this); }) {
    BeginRecord();
    value.MapJson(*this);
  } else if constexpr (requires { MapJson(*this, value); }) {
    BeginRecord();
    MapJson(*this, value);
  } else if constexpr (requires { MapPlain(value); }) {
    MapPlain(value);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Value(number);
    if (reading_) value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    const std::int64_t number = MapInteger(static_cast<std::int64_t>(value), Limits::min(), Limits::max());
    if (reading_) value = static_cast<T>(number);
  } else if constexpr (kNullable<T>) {
    MapNullable(value);
  } else if constexpr (requires { typename T::mapped_type; }) {
    MapByName(value);
  } else {
    static_assert(
        requires { value.emplace_back(); }, "This type needs a method `void MapJson(JsonMapper&)`");
    MapList(value);
  }
}

template <class T>
void JsonMapper::MapNullable(T& holder) {
  using Held = std::remove_cvref_t<decltype(*holder)>;
  if (!reading_) {
    if (!holder) return;
    if constexpr (requires { holder->JsonTypeName(); }) WriteTypeName(holder->JsonTypeName());
  } else if (IsNull()) {
    return holder.reset();
  } else if constexpr (requires { holder.emplace(); }) {
    if (!holder) holder = Held{};
  } else if constexpr (requires { Held::MakeForJson(""); }) {
    holder = Held::MakeForJson(ReadTypeName());
    if (!holder) Fail("$type", "names no known class");
  } else {
    holder = std::make_unique<Held>();
  }
  Value(const_cast<Held&>(*holder));
}

template <class T>
void JsonMapper::MapList(T& list) {
  const std::size_t size = BeginList(list.size());
  if (reading_) {
    list.clear();
    list.resize(size);
  }
  std::size_t index = 0;
  for (auto& entry : list) {
    JsonMapper element = Element(index++);
    // A list of pointers is used without looking for holes.
    if constexpr (requires { typename T::value_type::element_type; }) {
      if (reading_) element.Expect(!element.IsNull(), "an object");
    }
    element.Value(entry);
  }
}

template <class T>
void JsonMapper::MapByName(T& map) {
  const std::size_t size = BeginMap();
  if (!reading_) {
    for (auto& [key, entry] : map) (*this)(key, entry);
    return;
  }
  map.clear();
  for (std::size_t i = 0; i < size; ++i) {
    JsonMapper member = MemberAt(i);
    if (!member.IsNull()) member.Value(map[std::string(member.key_)]);
  }
}

}  // namespace brawnik
