/*
 * Checks an insertion-ordered map, a value that can hold any JSON kind, and the JSON reader and
 * writer built on it. Copying a map separates the contents, while copying a value shares them
 * until `Clone` is used. That sharing lets a value contain itself, which writing and cloning must
 * survive. The JSON tests go from text to value and back, including text with random damage.
 */
#include "engine/core/Value.h"

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

using namespace engine;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionAndCopiesApart) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Assigning to an existing key keeps its place, while erasing and adding again moves "a" to
    // the end.
    map["z"] = 4;
    map.erase("a");
    map.Add("a", 5);
    auto copy = map;
    copy.at("m") = 9;
    EXPECT_THAT(map.Keys(), ElementsAre("z", "m", "a"));
    EXPECT_THAT(map.Values(), ElementsAre(4, 3, 5));
    EXPECT_THROW(map.Add("z", 0), ArgumentError);
    EXPECT_THAT([&] { map.at("b"); }, ThrowsMessage<KeyError>(HasSubstr("'b'")));
}

TEST(Value, ConvertsWithDistinctErrors) {
    // Reals round ties to even, so 2.5 gives 2 and 3.5 gives 4. Text may have outer spaces, but
    // "1.5" below is no integer and is refused.
    for (auto [value, number] : {std::pair<Value, int>{2.5, 2}, {3.5f, 4}, {" 12", 12}, {true, 1}, {nullptr, 0}}) {
        EXPECT_EQ(value.ToInt(), number) << value;
    }
    EXPECT_TRUE(Value(0.1).ToBool());
    EXPECT_EQ(Value(0.1f).ToString(), "0.1");
    EXPECT_EQ(Value(false).ToString(), "False");
    EXPECT_THROW(Value("1.5").ToInt(), FormatError);
    EXPECT_THROW(Value("yes").ToBool(), FormatError);
    EXPECT_THROW(Value::NewList().ToDouble(), CastError);
    EXPECT_THROW(Value(1).AsString(), CastError);
    EXPECT_THROW(Value(int64_t{1} << 31).ToInt(), OverflowError);
    // 2^63 is one more than the largest 64-bit integer, and a double holds it exactly.
    EXPECT_THROW(Value(0x1p63).ToInt64(), OverflowError);
    EXPECT_THROW(Value(std::nan("")).ToInt(), OverflowError);
}

TEST(Value, CopiesShareTheirContentsAndClonesDoNot) {
    Value reward = ValueMap{{"amount", 50}, {"tags", ValueList{"daily"}}};
    Value copy = reward;
    Value clone = reward.Clone();
    EXPECT_EQ(clone, reward);
    // Reaches the list that `reward` also holds, so its count becomes 2 while the clone's stays at
    // 1.
    copy["tags"].Append("rare");
    EXPECT_EQ(reward["tags"].Count(), 2);
    EXPECT_EQ(clone["tags"].Count(), 1);
    EXPECT_NE(clone, reward);
    // A missing key gives a value that can be asked further, so the fallback of 7 comes through
    // both steps.
    EXPECT_EQ(reward["absent"].GetOr("deeper", 7), 7);
    EXPECT_THROW(reward["tags"].At(2), RangeError);
    clone = clone["tags"];  // the source lives inside what the assignment drops
    EXPECT_EQ(clone[0], "daily");
}

TEST(Json, KeepsOrderAndTellsIntegersFromReals) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives just as an integer.
    // 1.0 must keep its point to be read back as a real.
    const std::string text = R"({"z":1,"a":[1.0,-0.25,1E+30,9007199254740993,true,null],"鲨":"\"\\\n\u0001","e":{}})";
    Value value = Json::Parse("\xEF\xBB\xBF" + text);
    EXPECT_EQ(value["z"].GetKind(), Value::Kind::Int64);
    EXPECT_EQ(value["a"].At(0).GetKind(), Value::Kind::Double);
    EXPECT_EQ(Json::Write(value), text);
    // JSON has no infinity, so it is written as a string, and an invalid byte becomes U+FFFD.
    EXPECT_EQ(Json::Write(ValueList{0.1f, kInfinity, "\xFF"}), "[0.1,\"Infinity\",\"\uFFFD\"]");
    // The repeated key takes the last value but keeps its first position.
    EXPECT_EQ(Json::Write(Json::Parse(R"({"a":0,"b":[],"a":[1]})"), Json::Layout::Indented),
              "{\n  \"a\": [\n    1\n  ],\n  \"b\": []\n}");
}

TEST(Json, AValueThatHoldsItselfIsNotFollowedForEver) {
    Value loop = ValueMap{{"a", 1}};
    // The map now holds a handle to itself. `Write` leaves that entry out, while `Clone` throws.
    loop.Set("self", loop);
    EXPECT_EQ(Json::Write(loop), R"({"a":1})");
    EXPECT_THROW(loop.Clone(), FormatError);
    // Breaks the cycle, so that the contents no longer hold themselves.
    loop.Remove("self");
}

TEST(Json, DamageIsAnErrorThatSaysWhere) {
    // Columns count characters: the `?` is seventh on its line although the fish before it takes
    // three bytes. The explicit length of 5 keeps the zero byte in the text, where it is the
    // fourth character.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n \"鲨\": ?}", "line 2, column 7"},
        {"", "line 1, column 1"},
        {"[1] 2", "line 1, column 5"},
        {std::string("[1]\0]", 5), "column 4"},
        {"[1e999]", "line 1"},
        {std::string(100'000, '['), "nesting"},
        {std::string(Json::kMaxBytes + 1, ' '), "longer than"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Json::Parse(test.first); }, ThrowsMessage<FormatError>(HasSubstr(test.second)));
    }
}

TEST(Json, WhateverSurvivesDamageReadsBackTheSame) {
    // The fixed seed makes every run damage the same bytes in the same way.
    RandomGenerator random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text = R"({"a":[1,-2.5e3,"x\u00e9",{"b":null}],"c":true})";
        // The top of the range is excluded, so the index stays inside the text and the new byte is
        // 0 to 255. Each round starts from fresh text with one byte overwritten.
        text[random.Range(0, static_cast<int>(text.size()))] = static_cast<char>(random.Range(0, 256));
        if (std::optional<Value> value = Json::TryParse(text))
            ASSERT_EQ(Json::Parse(Json::Write(*value)), *value) << text;
    }
}
