/*
 * Tests conditions and the behaviour tree nodes built in a similar spirit. Combined checks stop at
 * the first answer that settles them, while the text report asks every predicate. A tree node
 * works on a value passed by reference and must put the old value back when it fails, so the tests
 * compare both the success flag and the value.
 */
#include "foundation/predicates/PredicateExtensions.h"
#include "foundation/predicates/SBTNode.h"
#include "foundation/predicates/TrueAfterUnscaledVantorTimePredicate.h"
#include "support/Testing.h"

using namespace Tarvo;
using engine::New, engine::Ref;

namespace {

struct Counted : IPredicate<> {
    // Satisfied on every call; the count shows how often somebody really asked.
    bool IsSatisfied() override { return ++asked > 0; }
    std::optional<std::string> ToString() const override { return std::to_string(asked); }
    int asked = 0;
};

using Nodes = SBTNode<int>::Children;

/// Appends a digit to the value; a negative one throws after changing it.
struct Append : SBTNode<int> {
    explicit Append(int digit) : digit(digit) {}
    bool RunInternal(int& value) override {
        value = value * 10 + digit;
        if (digit < 0) throw engine::RangeError("no such digit");
        return true;
    }
    int digit;
};

}  // namespace

TEST(Predicates, ChecksStopEarlyButTheReportAsksEveryOne) {
    Ref<Counted> counted = New<Counted>();
    // The failing predicate stands first, so a check that stops early never reaches the counter.
    // The [1] in the report below proves that nothing had asked it before.
    const Predicates<> failing{NeverPredicate<>::Instance(), counted};
    EXPECT_FALSE(AndPredicate<>(failing).IsSatisfied());
    EXPECT_FALSE(PredicateExtensions::AreAllPredicatesSatisfied(failing));
    EXPECT_TRUE(OrPredicate<>({AlwaysPredicate<>::Instance(), counted}).IsSatisfied());
    // With no predicate to satisfy it, an empty "or" is false.
    EXPECT_FALSE(OrPredicate<>(Predicates<>()).IsSatisfied());
    EXPECT_EQ(PredicateExtensions::ToPredicatesStringPretty(failing),
              "-NeverPredicate: False\n-Counted: True [1]\nResult: False\n");
    EXPECT_EQ(PredicateExtensions::ToPredicatesStringPretty(*counted), "Counted: True [2]");

    InvertPredicate<int> isOdd(New<CallbackPredicate<int>>([](const int& n) { return n % 2 == 0; }));
    EXPECT_TRUE(isOdd.IsSatisfied(3));
}

TEST(Predicates, RealTimePassesWhileTheGameStandsStill) {
    Time::SetScale(0);
    // The predicate counts from its construction, and the zero time scale set before must not hold
    // it back.
    TrueAfterUnscaledVantorTimePredicate predicate(TimeSpan::FromSeconds(2));
    RunSeconds(1.9);
    EXPECT_FALSE(predicate.IsSatisfied());
    RunSeconds(0.2);
    EXPECT_TRUE(predicate.IsSatisfied());
}

TEST(BehaviourTree, ANodeSucceedsWithItsResultOrLeavesTheValueAlone) {
    const Ref<SBTNode<int>> one = New<Append>(1), two = New<Append>(2), four = New<Append>(4);
    const Ref<SBTNode<int>> isEven = New<Conditional<int>>([](const int& n) { return n % 2 == 0; });
    struct Case {
        Ref<SBTNode<int>> node;
        bool succeeds;
        int value;
    };
    // Values start at 9 and grow by digits: 9, 91, 912. A repeater with a negative count runs
    // until a child fails and calls that success, but without children it fails instead of looping
    // forever. The selectors try children on the starting value: 91 is odd, so the first valid
    // result is 92, and the last valid one among 92, 94 and 91 is 94.
    const Case cases[] = {
        {New<Sequence<int>>(Nodes{one, two, New<SuccessNode<int>>()}), true, 912},
        {New<Sequence<int>>(Nodes{one, isEven}), false, 9},
        {New<Sequence<int>>(Nodes{one, New<Append>(-1)}), false, 9},
        {New<Repeater<int>>(3, Nodes{one}), true, 9111},
        {New<Repeater<int>>(-1, Nodes{isEven}), true, 9},
        {New<Repeater<int>>(2, Nodes{one, isEven}), false, 9},
        {New<Repeater<int>>(-1, Nodes{}), false, 9},
        {New<FirstValidatedSelector<int>>(isEven, Nodes{one, two, four}), true, 92},
        {New<LastValidatedSelector<int>>(isEven, Nodes{two, four, one}), true, 94},
        {New<LastValidatedSelector<int>>(isEven, Nodes{one}), false, 9},
    };
    // Append(-1) has already turned 9 into 89 when it throws. The node logs the exception, counts
    // it as a failure and restores the 9.
    ExpectError("Append failed with exception: RangeError: no such digit");
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Reset for each case, because a successful node leaves its result here.
        int value = 9;
        EXPECT_EQ(test.node->Run(value), test.succeeds);
        EXPECT_EQ(value, test.value);
    }
}
