/*
 * Checks the collection, sequence and random-pick helpers on tiny inputs whose results can be
 * worked out by hand, largely at the edges: empty lists, indexes out of range, null entries, ties
 * and duplicates. Steps within a test often build on one another, since the same list,
 * out-variable or generator is carried from line to line, so reordering them changes what is
 * expected. Draws are made predictable either by fixing the fraction or by giving two generators
 * the same seed.
 */
#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"
#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/EnumInfo.h"
#include "foundation/collections/ExtensionMethods.h"
#include "foundation/collections/HashSetExtensions.h"
#include "foundation/collections/ListExtensions.h"
#include "foundation/collections/QueueExtensions.h"
#include "foundation/collections/RandomPicks.h"
#include "foundation/collections/ReadOnlyListExtensions.h"
#include "foundation/random/RandomGeneratorExtensions.h"

using namespace engine;
using namespace Tarvo::EnumerableExtensions;
using testing::ElementsAre, testing::Pair, testing::UnorderedElementsAre;
using Ints = std::vector<int>;

namespace {

ENUM(Size, none = -1, large = 2, small = 0);

/// Always draws the same fraction.
struct FixedDraw : Tarvo::SeedRandomGenerator {
    // The bounds passed to NewFloat are ignored, so the fraction reaches the caller unscaled, and
    // the seed has no effect on it.
    explicit FixedDraw(float fraction) : SeedRandomGenerator(0), fraction(fraction) {}
    float NewFloat(float, float) override { return fraction; }
    float fraction;
};

}  // namespace

TEST(Collections, IndexesAtTheEdges) {
    using namespace Tarvo::ArrayExtensions;
    const Ints three{1, 2, 3};
    // Starts at neither 0 nor an element, so the check after the failed lookup proves that failure
    // writes 0.
    int item = 9;
    EXPECT_FALSE(TryGet(three, 3, item));
    EXPECT_EQ(item, 0);
    EXPECT_TRUE(TryGetClamped(three, 100, item) && item == 3);
    EXPECT_FALSE(TryGetClamped(Ints{}, -5, item));
    // The last index is taken as size minus one, which is -1 for an empty list; the read-only list
    // variant below answers false to the same question.
    EXPECT_TRUE(IsLastIndex(Ints{}, -1));
    EXPECT_FALSE(Tarvo::ReadOnlyListExtensions::IsLastIndex(Ints{}, -1));
    EXPECT_EQ(Tarvo::ReadOnlyListExtensions::TryGetOrDefault(three, -1), 0);
    EXPECT_EQ(GetNextOrSmallestIndex(three, 2), 0);
    EXPECT_EQ(GetPreviousOrLargestIndex(three, 0), 2);
    // The first index runs fastest: 0 + 1 * 2 = 2, the element 3. With {1, 1} the position is 1 +
    // 1 * 2 = 3, one past the end.
    EXPECT_EQ(GetFlattenedArrayElement(three, {0, 1}, {2, 9}), 3);
    EXPECT_FALSE(TryGetFlattenedArrayElement(three, {1, 1}, {2, 9}, item));
    EXPECT_THROW(GetFlattened2dArrayElement(three, {1, 1}, 2), RangeError);
    EXPECT_THROW(static_cast<void>(ExtensionMethods::RemoveAt(Ints{}, 0)), RangeError);
}

TEST(Collections, SearchesSkipEmptyEntries) {
    using Tarvo::ReadOnlyListExtensions::TryGetItemIndex;
    const Ref<Object> a = New<Object>(), b = New<Asset>();
    const std::vector<Ref<Object>> list{a, nullptr, b};
    int index = -1;
    EXPECT_TRUE(TryGetItemIndex(list, b, index) && index == 2);
    // The predicate dereferences its entry unchecked, and the null at index 1 comes before the
    // match, so the search must skip nulls before calling it.
    EXPECT_TRUE(TryGetItemIndex(
                    list, [&](const Ref<Object>& entry) { return entry->InstanceId() == b->InstanceId(); }, index) &&
                index == 2);
    EXPECT_TRUE(TryGetItemIndex(list, nullptr, index) && index == 1);
    EXPECT_FALSE(TryGetItemIndex(list, New<Object>(), index));
    // A failed search leaves 0, which is also a valid index, so only the returned bool tells the
    // two apart.
    EXPECT_EQ(index, 0);
    EXPECT_THAT(ToVector(WhereNotNull(list)), ElementsAre(a, b));
    EXPECT_THAT(Tarvo::ListExtensions::CastAll<Asset>(list), ElementsAre(nullptr, nullptr, b));
}

TEST(Collections, ListsChangeInOrder) {
    using namespace Tarvo::ListExtensions;
    Ints list;
    AddRangeIfDoesNotContain(list, Ints{1, 1, 3, 5});
    // The list is 1, 3, 5 by now, the second 1 having been dropped, so 4 belongs at index 2.
    EXPECT_EQ(InsertByFunc(list, 4, std::less<>()), 2);
    EXPECT_EQ(InsertByFunc(list, 9, std::less<>()), 4);
    int front = 0;
    EXPECT_TRUE(TryPop(list, front) && front == 1);
    // Exchanges the two places instead of shifting what lies between: 3, 4, 5, 9 becomes 5, 4, 3,
    // 9, and the next line then removes the 4.
    ExtensionMethods::Move(list, 0, 2);
    RemoveAll(list, list[1]);
    EXPECT_THAT(list, ElementsAre(5, 3, 9));
    EXPECT_FALSE(ContentsAndOrderEqual(list, Ints{5, 3, 9}));
    EXPECT_TRUE(ContentsAndOrderEqual(list, Ints{5, 3}));
    // The order is that of the values as unsigned numbers, 0, 2 and then -1 as the largest, not
    // that of the declaration.
    EXPECT_THAT(Tarvo::EnumInfo<Size>::Values(), ElementsAre(Size::small, Size::large, Size::none));
}

TEST(Collections, AddingToAMapStopsAtTheFirstDuplicate) {
    using namespace Tarvo::DictionaryExtensions;
    std::map<std::string, int> map{{"b", 1}};
    EXPECT_THROW(AddRange(map, OrderedMap<std::string, int>{{"a", 2}, {"b", 3}, {"c", 4}}), ArgumentError);
    // Nothing is rolled back: "a" stays, "b" keeps its old 1, and "c" is never reached.
    EXPECT_THAT(map, ElementsAre(Pair("a", 2), Pair("b", 1)));
    EXPECT_EQ(GetValueOrDefault(map, "c"), 0);
    EXPECT_FALSE(GetOptional(std::map<int, Ref<Object>>{{1, nullptr}}, 1));
}

TEST(Sequences, SearchesStopAsSoonAsTheyKnow) {
    // The sequence has no end, so the count has to stop at the fourth element.
    EXPECT_FALSE(HasLessThanOrEqual(std::views::iota(0), 3));
    EXPECT_TRUE(HasLessThanOrEqual(Ints{1, 2, 3}, 3));
    EXPECT_TRUE(HasMoreThanOrEqual(std::views::iota(0), 2, [](int n) { return n > 5; }));
    EXPECT_FALSE(HasMoreThanOrEqual(Ints{1}, 2));
    EXPECT_THROW(HasMoreThanOrEqual(Ints{}, -1), RangeError);
    EXPECT_EQ(FirstOptional(RangeStartEnd(3, 9), [](int n) { return n % 2 == 0; }).UnsafeGet(), 4);
    int first = 1;
    EXPECT_FALSE(TryGetFirst(RangeStartEnd(5, 4), first));
    Ints results;
    EXPECT_FALSE(TrySelectAll(std::views::iota(0), [](int n, int& out) { return (out = n) < 2; }, results));
    // 0 and 1 were converted before 2 failed, yet none of them may be left in the results.
    EXPECT_TRUE(results.empty());
}

TEST(Sequences, ExtremesAndDifferences) {
    EXPECT_EQ(MaxOrDefault(Ints{-3, -1, -4}), -1);
    EXPECT_EQ(MinOrDefault(Ints{3, 9, 2}), 2);
    // The keys are the last digits 1, 5, 1, 2; 21 and 31 tie, and the later one wins.
    EXPECT_EQ(MinObjectOrDefault(Ints{21, 15, 31, 12}, [](int n) { return n % 10; }, std::minus<>()), 31);
    Ints added{7}, removed;
    // The 7 already in the output must be cleared, and the elements are matched one for one, so
    // the second 1 counts as removed.
    GetDifference(Ints{1, 1, 2}, Ints{1, 3}, added, removed);
    EXPECT_THAT(added, ElementsAre(3));
    EXPECT_THAT(removed, ElementsAre(1, 2));
}

TEST(Sequences, LazyOnesWorkAnewOnEveryWalk) {
    Ints source{7};
    auto withLast = ZipIsLast(source);
    EXPECT_THAT(ToVector(withLast), ElementsAre(Pair(7, true)));
    source.push_back(8);
    EXPECT_THAT(ToVector(withLast), ElementsAre(Pair(7, false), Pair(8, true)));
    EXPECT_THAT(ToVector(ZipIsFirst(source)), ElementsAre(Pair(7, true), Pair(8, false)));
    EXPECT_THAT(ToVector(ZipIndex(RepeatElements(Ints{5}, 2))), ElementsAre(Pair(5, 0), Pair(5, 1)));
    EXPECT_THAT(ToVector(Zip(source)), ElementsAre(Pair(7, 7), Pair(8, 8)));
    EXPECT_THAT(ToVector(Flatten(std::vector<Ints>{{}, {1, 2}, {}, {3}})), ElementsAre(1, 2, 3));
    // The bad count is noticed only on walking, so making the sequence here must not throw.
    auto broken = RepeatElements(source, -1);
    EXPECT_THROW(ToVector(broken), RangeError);
    EXPECT_EQ(&ToReadOnlyList(source), &source);
}

TEST(RandomPicks, WeightsDecideAndRoundingCannotLoseThePick) {
    // With weights 1, 0, 3 the total is 4: a fraction of 0.25 gives 1, used up by the first
    // weight, while 0.26 gives 1.04, whose remainder passes the zero weight and lands on index 2.
    // If rounding leaves a remainder after the last weight, the pick falls to the last index with
    // a weight above zero.
    auto pick = [](std::vector<float> weights, float fraction) {
        FixedDraw draw(fraction);
        return TakeRandomWeighted(RangeStartEnd(0, weights.size()), draw, [&](int i) { return weights[i]; });
    };
    EXPECT_EQ(pick({1, 0, 3}, 0.25f), 0);
    EXPECT_EQ(pick({1, 0, 3}, 0.26f), 2);
    EXPECT_EQ(pick({0.1f, 0.2f, 0}, 1), 1);  // (0.1 + 0.2) - 0.1 - 0.2 is above zero
    EXPECT_THROW(pick({}, 0.5f), StateError);
}

TEST(RandomPicks, ASeedRepeatsThem) {
    const Ints items{1, 2, 3, 4};
    Tarvo::SeedRandomGenerator first(5), second(5);
    EXPECT_EQ(ToVector(TakeRandom(items, first, 9, true)), TakeRandomRepeating(items, second, 9));
    // Without repeats, asking for 9 of 4 items yields each of them once instead of failing.
    EXPECT_THAT(ToVector(TakeRandom(items, first, 9, false)), UnorderedElementsAre(1, 2, 3, 4));
    RandomGenerator plain(1);
    EXPECT_EQ(ToVector(TakeRandomNonRepeating(items, plain, 2)).size(), 2);
    EXPECT_THROW(TakeRandom(Ints{}, plain), RangeError);
    int item = 0;
    EXPECT_FALSE(Tarvo::RandomGeneratorExtensions::TryGetRandom(first, Ints{}, item));
    EXPECT_TRUE(std::isfinite(first.NewFloat()));
    EXPECT_EQ(Tarvo::RandomGeneratorExtensions::NewVector2(Tarvo::VantorRandomGenerator::Instance, {1, 2}, {1, 2}),
              Vector2(1, 2));
}
