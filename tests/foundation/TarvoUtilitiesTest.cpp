/*
 * Tests a mixed set of helpers for versions, time and size texts, strings, arrays, class creation
 * by name, object hierarchies and photos. The calls at the top are plain conversions, while the
 * later tests build game objects or open a display and run frames, because some of the effects
 * take place only then.
 */
#include "foundation/utilities/TarvoUtilities.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "foundation/collections/EnumerableExtensions.h"
#include "support/Testing.h"

using namespace Tarvo::TarvoUtilities;
using testing::ElementsAre;

namespace {
struct Buoy : Object {};
CREATABLE_BY_NAME(Buoy, "Harbour.Buoy");
}  // namespace

TEST(TarvoUtilities, ComparesVersionsByTheirFirstThreeNumbers) {
    // Parts are compared as numbers, so 10 beats 9.
    EXPECT_EQ(CompareBundleVersions("1.10.0", "1.9.5"), 1);
    EXPECT_EQ(CompareBundleVersions("2.0.0.1", "2.0.0.9"), 0);
    EXPECT_EQ(CompareBundleVersions("1", "2.0.0"), -1);
    EXPECT_THROW(CompareBundleVersions("1.2", "1.2.0"), RangeError);
    EXPECT_THROW(ParseBundleVersion("1..2"), FormatError);
    EXPECT_THAT(ParseBundleVersionTarvo("1.2.3.4"), ElementsAre(0, 0, 0));
    // Each of four parts takes two digits, and a missing fourth part is written as 00.
    EXPECT_EQ(formatBundleVersions("1.2.3"), "01020300");
    EXPECT_EQ(formatBundleVersions("2.10.0.7"), "02100007");
}

TEST(TarvoUtilities, WritesTimesAndSizes) {
    TimeZone::SetFixed({8, 0, 0});
    // The zone is eight hours ahead, so 08:01 local time is 00:01 UTC, or 60 seconds.
    EXPECT_EQ(DateTimeToUnixTimeStamp(DateTime(1970, 1, 1, 8, 1)), 60);
    EXPECT_EQ(DateTimeToUnixTimeStamp(UnixTimeStampToDateTime(-77)), -77);
    EXPECT_EQ(FormatSeconds(3599), "59:59");
    EXPECT_EQ(FormatSeconds(90000), "25:00:00");
    // The unit is chosen before rounding, so one byte short of a megabyte shows as 1024KB. The
    // smallest int64 has no positive counterpart, which rules out simply negating it.
    for (auto [bytes, text] : {std::pair<int64_t, const char*>{0, "0B"},
                               {1023, "1023B"},
                               {1536, "1.5KB"},
                               {-2048, "-2KB"},
                               {1048575, "1024KB"},
                               {INT64_MIN, "-8EB"}}) {
        EXPECT_EQ(BytesToString(bytes), text);
    }
}

TEST(TarvoUtilities, CleansAndCutsText) {
    // U+FFFE, U+FDD0 and U+1FFFF are noncharacters and are replaced. U+FFFD and U+FDF0 are
    // ordinary code points close to them and must stay.
    EXPECT_EQ(ReplaceNonCharacters(Text::Encode(U"鲨\xFFFD\xFFFE\xFDD0\xFDF0\x1FFFF"), '?'),
              Text::Encode(U"鲨\xFFFD??\xFDF0?"));
    EXPECT_EQ(ConvertBracketColorTagsToRichText("[FF0000]red[-]"), "<color=#FF0000>red</color>");
    EXPECT_EQ(SHA1Hash("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Pieces are counted in characters, not bytes; a cut after two bytes would split the first
    // character.
    EXPECT_THAT(Tarvo::EnumerableExtensions::ToVector(Split("鲨鱼abc", 2)), ElementsAre("鲨鱼", "ab", "c"));
    const Value receipt = ValueMap{{"id", 1}, {"inner", ValueMap{{"token", "0123456789X"}}}};
    EXPECT_EQ(Value(TruncateStrings(receipt.AsMap()))["inner"]["token"], "0123456789");
    // Truncation works on a copy, also for nested maps, so the original keeps its eleven
    // characters.
    EXPECT_EQ(receipt["inner"]["token"], "0123456789X");
}

TEST(TarvoUtilities, ConvertsArrays) {
    std::vector<float> numbers = StringToArray<float>("1;2.5;3", ';');
    EXPECT_EQ(ArrayToString(SubArray(numbers, 1, 2)), "2.5,3");
    // Two items from index 2 would run past the end of three.
    EXPECT_THROW(SubArray(numbers, 2, 2), RangeError);
    ShuffleList(numbers);
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(1, 2.5f, 3));
    EXPECT_THROW(Rand(std::vector<int>()), RangeError);
    EXPECT_THAT(ToList<std::string>({"a", nullptr}), ElementsAre("a", ""));
    EXPECT_THROW(ToList<std::string>({"a", 1}), CastError);
    EXPECT_EQ(Mod(-1, 360), 359);
    EXPECT_EQ(Mod(7, 0), 7);
}

TEST(TarvoUtilities, MakesOnlyListedClassesByName) {
    EXPECT_TRUE(GetInstance("Harbour.Buoy").As<Buoy>());
    // BoxCollider is an existing class, but it was not listed for creation by name.
    EXPECT_FALSE(GetInstance("BoxCollider"));
}

TEST(TarvoUtilities, AGuardedCallLogsAndReturns) {
    ExpectError("Caught exception while calling: Dive : StateError: too deep");
    CallSafely("Dive", [] { throw StateError("too deep"); });
}

TEST(TarvoUtilities, WorksThroughAHierarchy) {
    Handle<GameObject> root = GameObject::Create("Root");
    Handle<GameObject> child = GameObject::Create("Child", root->GetTransform());
    Handle<GameObject> hidden = GameObject::Create("Hidden", child->GetTransform());
    Handle<Collider> childCollider = GetOrAddComponent<BoxCollider>(child);
    Handle<Collider> hiddenCollider = GetOrAddComponent<BoxCollider>(hidden);
    hidden->SetActive(false);

    SetLayerRecursive(root->GetTransform(), 5);
    // The given transform keeps its layer; only those below it change, inactive ones included.
    EXPECT_EQ(root->Layer(), 0);
    EXPECT_EQ(hidden->Layer(), 5);
    DisableAllColliders(root);
    EXPECT_FALSE(childCollider->Enabled());
    // Colliders on inactive objects are passed over.
    EXPECT_TRUE(hiddenCollider->Enabled());
    PurposefullySetActiveRecursively(root, true);
    EXPECT_TRUE(hidden->ActiveInHierarchy());
    DestroyAllExceptTransform(child, true);
    // The flag makes the removal immediate, so only the transform is left without running a frame.
    EXPECT_EQ(child->Components().size(), 1);
    DestroyAll<Collider>(root);
    RunFrames();
    EXPECT_FALSE(hiddenCollider);

    child->GetTransform()->SetPosition({1, 1, 0});
    // The target lies at 45 degrees, where the cosine is about 0.7071, just between the two
    // thresholds.
    EXPECT_TRUE(isFacing(root->GetTransform(), child->GetTransform(), 0.7f));
    EXPECT_FALSE(isFacing(root->GetTransform(), child->GetTransform(), 0.71f));
}

TEST(TarvoUtilities, APhotoGoesToTheDataFolder) {
    Display::Open({.title = "Photo", .width = 64, .height = 48, .offscreen = true});
    GameObject::Create("Photographer")->GetTransform()->StartRoutine(TakePhoto());
    // The picture is taken by a routine, so the file exists only after frames have run.
    RunFrames(2);
    const Bytes file = Files::Read(Paths::Data() / "photomaton.jpg");
    // JPEG data begins with these two bytes.
    EXPECT_TRUE(file.starts_with("\xFF\xD8"));
    EXPECT_EQ(Bitmap::Decode(std::vector<uint8_t>(file.begin(), file.end())).width, 64);
    Display::Close();
}
