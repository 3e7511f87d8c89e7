/*
 * Checks small value helpers: JSON conversion, method lookup by registered name, type conversion,
 * caches, rolling averages, ranges and a wrapping state counter. Two registered types, one derived
 * from the other, supply the data for the JSON and method tests. The remaining tests use plain
 * values, and several check what a failed call leaves behind.
 */
#include "foundation/caching/CachedValue.h"
#include "foundation/extensions/ConvertExtensions.h"
#include "foundation/extensions/MethodInfoExtensions.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/json/JsonGeneratorScriptableObject.h"
#include "foundation/statistics/RollingAverage.h"
#include "foundation/utilities/Range.h"
#include "foundation/utilities/TinyState.h"
#include "support/Testing.h"

using namespace engine;
using namespace Tarvo;

namespace {

struct Chain : Object {
    int length = 0;
    Ref<Chain> next;
    void Pull() { ++length; }
    void Drop() { length = 0; }
    REGISTERED(Chain, Object);
};

REGISTER(Chain) {
    FIELD(length);
    // The link is optional so that JSON may leave it out, as the innermost object in the loop test
    // does.
    OPTIONAL_FIELD(next);
    MESSAGE(Pull);
    MESSAGE(Drop);
}

// Pull is not virtual. It replaces the inherited one only through its own registration, and Drop
// is deliberately not registered again.
struct AnchorChain : Chain {
    void Pull() { length += 10; }
    REGISTERED(AnchorChain, Chain);
};

REGISTER(AnchorChain) { MESSAGE(Pull); }

}  // namespace

TEST(JsonExtensions, ReportsFailureAsAValueAndSurvivesLoops) {
    using namespace JsonExtensions;
    // Parse errors come back as the second case of a union instead of being thrown, and the
    // message names the line.
    EXPECT_THAT(Deserialize<Ref<Chain>>("{").UnsafeGetSecond().Message(), testing::HasSubstr("line 1"));
    EXPECT_TRUE(Deserialize<Ref<Chain>>(R"({"length":"long"})").HasSecond());
    Ref<Chain> chain;
    ASSERT_TRUE(TryDeserialize(R"({"length":1,"unknown":0,"next":{"length":2}})", chain));
    // Closes a loop from the inner object back to the outer one. The serializer writes null where
    // it would re-enter an object it is still writing.
    chain->next->next = chain;
    std::string json;
    EXPECT_TRUE(TrySerialize(chain, json));
    EXPECT_EQ(json, R"({"length":1,"next":{"length":2,"next":null}})");
    // Opens the loop again so that the two objects no longer refer to each other.
    chain->next = nullptr;
}

TEST(JsonExtensions, AGeneratorEscapesItsCopy) {
    JsonGeneratorScriptableObject<Range> generator;
    // Quotes are escaped so that the copy can be pasted inside another string literal. Passing
    // true asks for the indented form.
    EXPECT_EQ(generator.GenerateCopyJson(false), R"({\"min\":0.0,\"max\":1.0})");
    EXPECT_EQ(JsonExtensions::RemoveEscapeCharacters(generator.GenerateCopyJson(true)),
              "{\n  \"min\": 0.0,\n  \"max\": 1.0\n}");
}

TEST(MethodInfoExtensions, TellsAnOverrideFromAnInheritedMethod) {
    using namespace MethodInfoExtensions;
    EXPECT_TRUE(IsOverriden({AnchorChain::StaticType(), "Pull"}));
    EXPECT_FALSE(IsOverriden({AnchorChain::StaticType(), "Drop"}));
    const MethodInfo pull{Chain::StaticType(), "Pull", {Range()}};
    EXPECT_TRUE(HasCustomAttribute<Range>(pull));
    EXPECT_FALSE(HasCustomAttribute<int>(pull));
    AnchorChain chain;
    // Although the method was looked up on Chain, the call dispatches on the actual object: length
    // grows by 10, not by 1.
    Invoke(pull, chain);
    EXPECT_EQ(chain.length, 10);
}

TEST(ConvertExtensions, NeverThrows) {
    struct Case {
        Value value;
        bool converts;
        int number;
    };
    // On failure the number becomes 0 rather than keeping its -1. 1e12 fails because it does not
    // fit an int.
    for (const Case& test : {Case{"12", true, 12},
                             {"abc", false, 0},
                             {2.5, true, 2},
                             {1e12, false, 0},
                             {nullptr, false, 0},
                             {Value::NewMap(), false, 0}}) {
        int number = -1;
        EXPECT_EQ(ConvertExtensions::TryChangeType(test.value, number), test.converts) << test.value;
        EXPECT_EQ(number, test.number);
    }
    std::optional<std::string> text;
    EXPECT_TRUE(ConvertExtensions::TryChangeType(true, text) && text == "True");
    // Null converts successfully into an optional, as an empty one, though it fails for the plain
    // int above.
    EXPECT_TRUE(ConvertExtensions::TryChangeType(nullptr, text) && !text);
    // The accented letter takes two bytes in UTF-8, so capitalizing has to work on whole
    // characters.
    EXPECT_EQ(StringExtensions::CapitalizeFirstLetter("épée"), "Épée");
    // Only spaces are removed; the tab stays.
    EXPECT_EQ(StringExtensions::ToLowerNoSpaces("Great White\t"), "greatwhite\t");
}

TEST(CachedValue, ComputesOnceEvenWhenThatFails) {
    int calls = 0;
    // The second run throws. The first two Gets share run 1 and sum to 2.
    CachedValue<int> cached([&] { return ++calls == 2 ? throw Error("failed") : calls; });
    EXPECT_EQ(cached.Get() + cached.Get(), 2);
    cached.ClearCache();
    EXPECT_THROW(cached.Get(), Error);
    // The failed run still counts as computed, so this Get does not run the function again and
    // returns the 1 from before.
    EXPECT_EQ(cached.Get(), 1);

    // This function reports failure on run 3. The second TryGet reuses that answer, which leaves
    // calls at 3.
    TryGetCachedValue<int> missing([&](int&) { return ++calls < 0; });
    int value = 0;
    EXPECT_FALSE(missing.TryGet(value) || missing.TryGet(value));
    EXPECT_EQ(calls, 3);
}

TEST(RollingAverage, FullLayersHandTheirMeanOn) {
    // Layers hold two samples and there are three of them: the pairs average to 1.5 and 4, and
    // those to 2.75, the single sample in the last layer.
    auto average = NestedRollingAverage::CreateRollingAverage(2, 3);
    for (double sample : {1, 2, 3, 5}) average->AddSample(sample);
    EXPECT_EQ(average->NumSamples(), 1);
    EXPECT_EQ(average->GetAverage(), 2.75);

    // Without a next layer the mean of 1 and 2 has nowhere to go and is logged as an error. The
    // layer starts over, so only 7 counts afterwards.
    ExpectError("AddSample(..) Run out of samples! 1.5");
    NestedRollingAverage alone(2, nullptr);
    for (double sample : {1, 2, 7}) alone.AddSample(sample);
    EXPECT_EQ(alone.GetAverage(), 7);
}

TEST(Range, BlendsBetweenItsEnds) {
    const Range range = (Range() + 1) * 4;
    EXPECT_EQ(range.ToString(), "[4 - 8]");
    // Blends from the upper end downwards: 8 - 0.25 * 4 = 7.
    EXPECT_EQ(range.LerpMaxMin(0.25f), 7);
    EXPECT_EQ(range.InverseLerp(15), 1);
    EXPECT_TRUE(range.Contains(range.GetRandom()));
    // With reversed ends the lower bound wins: 2 is below 3, so 3 is returned.
    EXPECT_EQ(Range(3, 1).Clamp(2), 3);
}

TEST(TinyState, ComesRoundAfter255Changes) {
    TinyState state;
    int changes = 0;
    // The change comes before the check, because a new state is compared with a default one and
    // would end the loop at once.
    do {
        state.ChangeState();
        ++changes;
    } while (!state.IsInState({}));
    EXPECT_EQ(changes, 255);
}
