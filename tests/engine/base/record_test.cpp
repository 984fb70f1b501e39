/*
 * Checks that records turn into JSON and back without loss, that errors in the text are reported
 * with their place, and that UTF-8 decoding gets past broken bytes. A small record with a number,
 * an enum, a map and a list serves as the sample.
 */
#include "engine/base/record.h"

#include <gtest/gtest.h>

namespace popcove {
namespace {

enum class Fruit { Plum = 3, Fig = 7 };
ENUM_NAMES(Fruit, Plum, Fig)

struct Basket {
  int id = 5;
  float weight = 0.3f;
  // The JSON key drops the trailing underscore. As a value the enum is written as its number, 7,
  // but as a map key it is written by name.
  Fruit Fruit_ = Fruit::Fig;
  OrderedMap<Fruit, int> counts;
  std::vector<std::string> notes{"fresh"};
  JSON_FIELDS(id, weight, Fruit_, counts, notes)
};

TEST(RecordTest, WritesFieldsAndKeysInOrderAndReadsThemBack) {
  const std::string text = R"({"id":5,"weight":0.3,"Fruit":7,"counts":{"Fig":1,"Plum":2},"notes":["fresh"]})";
  EXPECT_EQ(DumpJson(Basket{.counts = {{Fruit::Fig, 1}, {Fruit::Plum, 2}}}), text);
  EXPECT_EQ(DumpJson(ParseJson<Basket>(text).value()), text);
}

TEST(RecordTest, AbsentAndNullMembersKeepTheirValue) {
  EXPECT_EQ(DumpJson(ParseJson<Basket>(R"({"notes":null,"unknown":1})").value()), DumpJson(Basket{}));
}

TEST(RecordTest, FailuresNameThePlace) {
  // A path of list indices, fields and keys leads to a wrong value, while malformed text is placed
  // by line. A number too large for int is refused like a string, and the depth limit stops the
  // run of brackets.
  const std::pair<std::string, std::string> cases[] = {
      {R"([{}, {"id":"x"}])", "[1].id: expected a whole number"},
      {R"([{"id":99999999999}])", "[0].id: expected a whole number"},
      {R"([{"counts":{"Pear":1}}])", "[0].counts.Pear: expected a known key"},
      {"{}", "expected a list"},
      {"null", "not null"},
      {"[\n{,}]", "line 2"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParseJson<std::vector<Basket>>(text, &error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(TextTest, Utf8RoundTripsAndSurvivesDamage) {
  EXPECT_EQ(DecodeUtf8("aé泡🫧"), U"aé泡🫧");
  EXPECT_EQ(EncodeUtf8(U"aé泡🫧"), "aé泡🫧");
  // The cut-off three-byte sequence becomes one replacement character, the z after it survives,
  // and the stray continuation byte becomes another.
  EXPECT_EQ(DecodeUtf8("\xE6\xB3z\x80"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace popcove
