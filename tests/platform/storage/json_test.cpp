/*
 * Checks the mapping between JSON and C++ objects with two samples: a shed with members of many
 * kinds, and a small class tree whose class is picked by a name in the text. One MapJson per type
 * serves both directions, so reading a text and writing it again shows whether the two agree.
 * Errors are matched by the path to the field that they name.
 */
#include "platform/storage/json.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

namespace brawnik {
namespace {

using testing::HasSubstr;

struct Tool {
  virtual ~Tool() = default;
  // An empty name stands for the base class, and "$type" is then left out when writing.
  virtual std::string_view JsonTypeName() const { return ""; }
  static std::shared_ptr<Tool> MakeForJson(std::string_view typeName);
  virtual void MapJson(JsonMapper& json) { json.Required("id", id); }

  std::string id;
};

struct Hammer : Tool {
  std::string_view JsonTypeName() const override { return "Hammer"; }
  void MapJson(JsonMapper& json) override {
    // The base goes first, because members are written in the order in which they are mapped: "id"
    // before "weight".
    Tool::MapJson(json);
    json("weight", weight);
  }

  int weight = 0;
};

std::shared_ptr<Tool> Tool::MakeForJson(std::string_view typeName) {
  if (typeName == "Hammer") return std::make_shared<Hammer>();
  // Null for an unknown name is what turns into the error "names no known class".
  return typeName.empty() ? std::make_shared<Tool>() : nullptr;
}

enum class Roof { Flat, Steep };

struct Shed {
  float width = 0.1f;
  Roof roof = Roof::Flat;
  Roof porch = Roof::Flat;
  std::optional<std::string> owner;
  std::vector<std::shared_ptr<Tool>> tools;
  std::map<std::string, Vec2> hooks;
  Color paint;
  RawJson extra;

  void MapJson(JsonMapper& json) {
    json("width", width);
    json("roof", roof);
    // Written as text by position, Flat as "flat" and Steep as "steep", while the same enum under
    // "roof" is written as its number.
    json.Named("porch", porch, {"flat", "steep"});
    json("owner", owner);
    json("tools", tools);
    json("hooks", hooks);
    json("paint", paint);
    json("extra", extra);
  }
};

TEST(Json, OneMappingReadsAndWritesEveryKindOfMemberInOrder) {
  const std::string text =
      R"({"width":2.7,"roof":1,"porch":"steep","owner":"Zoë","tools":[{"id":"saw"},{"$type":"Hammer","id":"h",)"
      R"("weight":3}],"hooks":{"door":[1.0,-0.5]},"paint":"#ff880080","extra":{"b":[1],"a":null}})";
  // Comparing whole texts also checks order and number format: the float 2.7 must not come back as
  // 2.7000000477, and the raw part keeps "b" before "a".
  EXPECT_EQ(ToJson(FromJson<Shed>(text), {.typeNames = true}), text);
}

TEST(Json, MissingAndNullMembersKeepTheirDefaultsAndNullsCanBeLeftOut) {
  const auto shed = FromJson<Shed>(R"({"width":null,"unknown":[1]})");
  EXPECT_THAT(ToJson(shed), HasSubstr(R"({"width":0.1,"roof":0,"porch":"flat","owner":null,)"));
  EXPECT_THAT(ToJson(shed, {.omitNulls = true}), testing::Not(HasSubstr("null")));
  EXPECT_FALSE(FromJson<std::optional<Shed>>(" "));
}

TEST(Json, ATypeNameMayCarryItsNamespaceAndModule) {
  // The class name is what stands after the last dot before the comma, here Hammer. A number is
  // accepted for a text and a text for a number, so both values come out in the type of their
  // member.
  const auto tool = FromJson<std::shared_ptr<Tool>>(R"({"$type":"Farm.Hammer, Farm.Core","id":7,"weight":"12"})");
  EXPECT_EQ(ToJson(tool), R"({"id":"7","weight":12})");
}

TEST(Json, AnErrorNamesTheField) {
  // The path grows with each level, as in tools[1].id. The limits are those of the member's type:
  // 1e60 is too large for a float, and 3000000000 lies above 2147483647. The last text would nest
  // 100,000 deep and has to be refused for its depth.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"width":"wide"})", "width: expected a number, found a text"},
      {R"({"width":1e60})", "width: 1e+60 is out of range"},
      {R"({"porch":"round"})", R"(porch: "round" is not one of flat, steep)"},
      {R"({"tools":[{"id":"a"},{}]})", "tools[1].id: is missing"},
      {R"({"tools":[null]})", "tools[0]: expected an object, found nothing"},
      {R"({"tools":[{"$type":"Shell"}]})", "tools[0].$type: names no known class"},
      {R"({"tools":[{"$type":"Hammer","id":"h","weight":3000000000}]})", "weight: 3000000000 is out of range"},
      {R"({"roof":0.5})", "roof: expected a whole number"},
      {R"({"hooks":{"door":[1]}})", "hooks.door: expected 2 entries, found 1"},
      {R"({"paint":"#12345g"})", "paint: expected a colour"},
      {"[]", "expected an object, found a list"},
      {"", "expected an object, found nothing"},
      {"{", "parse error at line 1"},
      {std::string(100'000, '['), "nested deeper than"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&text = text] { FromJson<Shed>(text); }, testing::ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

TEST(Json, WritingNeverFails) {
  // A byte that is not valid UTF-8 is replaced with U+FFFD. JSON has no form for NaN or infinity,
  // so they become null.
  EXPECT_EQ(ToJson(std::string("a\xff")), "\"a\uFFFD\"");
  EXPECT_EQ(ToJson(std::vector<float>{NAN, INFINITY}), "[null,null]");
}

}  // namespace
}  // namespace brawnik
