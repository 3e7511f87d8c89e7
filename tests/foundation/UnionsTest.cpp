/*
 * Checks the union types OneOf and Optional and the ValidationBuilder through their public calls.
 * The union tests ask for the absent case as well as the present one, and count callback runs to
 * show which functions were called. The validation test drives a builder as a stack of contexts,
 * then starts a second builder from the result of the first.
 */
#include "engine/core/Ref.h"
#include "foundation/unions/OneOf.h"
#include "foundation/validation/ValidationBuilder.h"

using namespace Tarvo;
using engine::New, engine::Object, engine::Ref, engine::StateError;
using testing::StrEq, testing::ThrowsMessage;

TEST(OneOf, ReadsOnlyTheCaseThatIsPresent) {
    using Result = OneOf<int, ErrorMessage>;
    Result failed = ErrorMessage("no signal");
    int number = 7;
    EXPECT_FALSE(failed.TryGetFirst(number));
    // A failed TryGet still writes its output: the 7 is replaced by the default value 0.
    EXPECT_EQ(number, 0);
    EXPECT_THAT([&] { failed.UnsafeGetFirst(); },
                ThrowsMessage<StateError>(StrEq("Tried to get first value from OneOf, but there was no value")));
    EXPECT_THAT([&] { OnOfTwoExtensions::ThrowIfHasSecond(failed); }, ThrowsMessage<engine::Error>(StrEq("no signal")));
    EXPECT_EQ(failed.ToString(), "Tarvo.DiscriminatedUnions.ErrorMessage: no signal");
    EXPECT_EQ(failed.Hash(), Result::Of(ErrorMessage("no signal")).Hash());
    // A default-constructed union holds its first case with that type's default value.
    EXPECT_EQ(Result(), Result(0));
    // Switch runs only the callback of the present case and returns the union, so number goes from
    // 0 to 1.
    EXPECT_EQ(OnOfTwoExtensions::Switch(failed, [](int) { FAIL(); }, [&](const ErrorMessage&) { ++number; }), failed);
    EXPECT_EQ(number, 1);
    EXPECT_FALSE(OnOfTwoExtensions::GetFirstOptional(failed));
    EXPECT_TRUE(OnOfTwoExtensions::GetSecondOptional(failed));
}

TEST(OneOf, MatchesEachOfThreeCases) {
    using Check = OneOf<Ref<Object>, Success, int>;
    auto caseOf = [](const Check& check) {
        return check.Match([](auto&) { return 1; }, [](Success) { return 2; }, [](int code) { return code; });
    };
    EXPECT_EQ(caseOf(New<Object>()), 1);
    EXPECT_EQ(caseOf(Success::Instance), 2);
    EXPECT_EQ(caseOf(3), 3);
    int code = 0;
    EXPECT_TRUE(Check(3).TryGetThird(code));
    EXPECT_THROW(Check(3).UnsafeGetSecond(), StateError);
    EXPECT_EQ(Check().ToString(), "engine.Object: ");
}

TEST(Optional, AnEmptyReferenceIsAbsentButAZeroIsNot) {
    // A null reference collapses into None, while the integer 0 below counts as a present value.
    EXPECT_EQ(Optional<Ref<Object>>::Some(nullptr), Optional<Ref<Object>>::None);
    EXPECT_EQ(Optional<int>(0).ToString(), "0");
    EXPECT_EQ(Optional<int>::None.ToString(), "Empty");
    EXPECT_THROW(Optional<int>::None.UnsafeGet(), StateError);
    EXPECT_EQ(OptionalExtensions::GetValueOrDefault(Optional(0), 5), 0);
    EXPECT_FALSE(OptionalExtensions::Map(Optional(1), [](int) { return Ref<Object>(); }));
    // A mapping that itself returns an Optional is flattened, so 2 becomes Optional(4) and not a
    // nested Optional.
    EXPECT_EQ(OptionalExtensions::Map(Optional(2), [](int n) { return Optional(n * 2); }), Optional(4));
}

TEST(Optional, CallsFunctionsOnlyWhenTheirResultIsNeeded) {
    using namespace OptionalExtensions;
    int calls = 0;
    auto count = [&](auto...) { return ++calls; };
    EXPECT_FALSE(Optional<int>::Maybe(false, count));
    EXPECT_FALSE(Map(Optional<int>::None, count, count));
    EXPECT_FALSE(Map(Optional(1), [](int) { return false; }, count));
    EXPECT_EQ(MapNone(Optional(9), count), Optional(9));
    EXPECT_EQ(GetValueOrDefault(Optional(9), count), 9);
    // The first run of count in the whole test. Had an earlier line called it needlessly, the
    // result would be greater than 1.
    EXPECT_EQ(MapNone(Optional<int>::None, count), Optional(1));
}

TEST(Validation, ListsFindingsUnderTheirInnermostContext) {
    ValidationBuilder builder;
    // Popping before the first push is accepted, but once pushed contexts have all been popped,
    // one more pop throws.
    builder.PopContext();
    builder.PushContext("A");
    builder.PushContext("B");
    builder.Warning("one");
    builder.PopContext();
    // The result type is fixed here, when only a warning exists, but the log list stays shared
    // with the builder: "two" shows up in it later.
    ValidationResult early = builder.Build();
    builder.Error("two");
    builder.PopContext();
    EXPECT_THROW(builder.PopContext(), StateError);

    // The new builder takes over the findings but no context, so "three" prints without brackets.
    // It adds to its own list, which is why early still has two logs.
    ValidationBuilder continued(builder.Build());
    continued.Info("three");
    EXPECT_EQ(continued.Build().ToStringPretty(),
              "Result: Error\n-Warning: [B]: one\n-Error: [A]: two\n-Info: three\n");
    EXPECT_EQ(early.Result(), ValidationResultType::Success);
    EXPECT_EQ(early.Logs().size(), 2);
}
