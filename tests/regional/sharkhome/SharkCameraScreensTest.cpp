#include "app/config/NestedDictionary.h"
#include "engine/core/Json.h"
#include "regional/sharkhome/QRVCameraHeadGrid.h"
#include "regional/sharkhome/QRVSharkCamera_UpgradeHeads.h"
#include "regional/sharkhome/SharkCameraPictures.h"
#include "support/Testing.h"

namespace {

using QRV::AllHeadNameCate;
using QRV::Upgrade_ShowItemsStat;
using ScreensCamera = QRV::QRVSharkCameraManager;
using Upgrades = QRV::QRVSharkCamera_UpgradeHeads;

// Two one-star heads of three levels, a two-star head, and a material head. Raising a copy of level 1 takes one copy of
// its own head at level 1 and one copy of anything at level 1; of level 2, two more of its own at level 2 and one at
// level 1.
constexpr std::string_view kScreensCamera = R"({
  "sharkCameraConfig": {
    "reef": {"name": "礁鲨", "index": 0, "star": 1, "levels": {"1": {"speed": 0.01}, "2": {"speed": 0.02}, "3": {"speed": 0.03}}},
    "mako": {"name": "灰鲭鲨", "index": 1, "star": 1, "levels": {"1": {"bold": 0.01}, "2": {"bold": 0.02}, "3": {"bold": 0.03}}},
    "horror": {"name": "恐怖鲨", "index": 4, "star": 2, "levels": {"1": {"energy": 0.01}}},
    "materialhead": {"index": 30, "levels": {"1": {}, "2": {}, "3": {}}}},
  "sharkCameraUpgrade": {"a": {"sku": "Coins", "amount": 100, "sLev1": 1, "oLev1": 1},
                         "b": {"sku": "Gems", "amount": 5, "sLev2": 2, "oLev1": 1}}
})";

class SharkCameraScreensTest : public testing::Test {
protected:
    SharkCameraScreensTest() {
        camera.InitSharkCamera(NestedDictionary(Json::Parse(kScreensCamera)), "event1");
        camera.ReadPersistence(NestedDictionary());
    }
    struct Lists {
        Upgrades::Records recommend, noRecommend, cantUpgrade, maxLevel;
    };
    static Lists ShowLists() {
        Lists lists;
        Upgrades::SortIntoShowLists(lists.recommend, lists.noRecommend, lists.cantUpgrade, lists.maxLevel);
        return lists;
    }
    static std::vector<std::pair<AllHeadNameCate, int>> Copies(const Upgrades::Records& records) {
        std::vector<std::pair<AllHeadNameCate, int>> copies;
        for (const auto& record : records) copies.emplace_back(record->m_nameId, record->m_level);
        return copies;
    }

    ScreensCamera& camera = *ScreensCamera::Instance();
};

using Copy = std::pair<AllHeadNameCate, int>;

}  // namespace

TEST_F(SharkCameraScreensTest, TheOnlyCopyAtLevelOneCountsForItsOwnRequirementAndACappedCopyCannotRise) {
    camera.GiveRewardHeadByPub("reef", 1, 1);
    camera.GiveRewardHeadByPub("horror", 1, 1);  // at its cap of one level
    const Lists lists = ShowLists();
    // The reef's own requirement counts the copy itself; the horror head serves as the other material.
    EXPECT_EQ(Copies(lists.recommend), (std::vector<Copy>{{AllHeadNameCate::reef, 1}}));
    EXPECT_EQ(Copies(lists.maxLevel), (std::vector<Copy>{{AllHeadNameCate::horror, 1}}));
    EXPECT_TRUE(lists.cantUpgrade.empty());
    EXPECT_EQ(lists.recommend[0]->m_showStat, Upgrade_ShowItemsStat::canUp);
    EXPECT_EQ(lists.maxLevel[0]->m_showStat, Upgrade_ShowItemsStat::maxLevel);
}

TEST_F(SharkCameraScreensTest, AHeadUpgradeableHigherUpLeavesItsFirstLevelCopiesAsASecondChoice) {
    camera.GiveRewardHeadByPub("mako", 3, 2);
    camera.GiveRewardHeadByPub("mako", 2, 1);
    camera.GiveRewardHeadByPub("nHead_1", 1, 1);
    const Lists lists = ShowLists();
    // Sorted by level first: the level-2 copy leads; the mako's level-1 copies follow as a second choice, while the
    // material head, another head, is recommended in its own right.
    EXPECT_EQ(Copies(lists.recommend), (std::vector<Copy>{{AllHeadNameCate::mako, 2}, {AllHeadNameCate::nHead, 1}}));
    EXPECT_EQ(Copies(lists.noRecommend), (std::vector<Copy>{{AllHeadNameCate::mako, 1}}));
    EXPECT_EQ(lists.recommend[0]->m_num, 3);
}

TEST_F(SharkCameraScreensTest, AnEntryOfTheSameHeadAtTheSameLevelCountsOneCopyLessAsTheOtherMaterial) {
    camera.GiveRewardHeadByPub("reef", 1, 1);
    EXPECT_EQ(Copies(ShowLists().cantUpgrade), (std::vector<Copy>{{AllHeadNameCate::reef, 1}}))
        << "not its own material";
    camera.GiveRewardHeadByPub("reef", 1, 1);
    EXPECT_EQ(Copies(ShowLists().recommend), (std::vector<Copy>{{AllHeadNameCate::reef, 1}}));
}

TEST_F(SharkCameraScreensTest, HeadKindsRunByStarsFromTheLastHeadDown) {
    camera.GiveRewardHeadByPub("mako", 1, 2);
    const auto [records, ranges, columns] = QRV::SharkCameraPictures::HeadKindsByStars(
        [this](AllHeadNameCate head) { return camera.RecordMaxLevel(head); });
    // The two-star horror head alone, then the one-star heads by display index, highest first; no material head.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->m_nameId, AllHeadNameCate::horror);
    EXPECT_EQ(records[1]->m_nameId, AllHeadNameCate::mako);
    EXPECT_EQ(records[1]->m_level, 2);
    EXPECT_EQ(records[2]->m_nameId, AllHeadNameCate::reef);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[1].min, 1);
    EXPECT_EQ(ranges[1].max, 2);
    EXPECT_EQ(columns, (std::vector{1, 1}));
}

TEST(CameraHeadGrid, CountsColumnsAndCategoriesPastTheEmptyOnes) {
    const Handle<GameObject> holder = GameObject::Create("Grid");
    holder->SetActive(false);  // the grid's parts are the template's; its sums need none of them
    QRV::QRVCameraHeadGrid& grid = *holder->AddComponent<QRV::QRVCameraHeadGrid>();
    // Three entries (two columns), an empty category, then one entry.
    grid.m_categoryRanges = {{0, 2}, {0, 0}, {3, 3}};
    grid.m_starCateShowCount = {2, 0, 1};
    struct Case {
        int index, categoriesSoFar, firstOfCategory, columnsBefore;
    };
    for (const auto [index, categoriesSoFar, firstOfCategory, columnsBefore] :
         {Case{0, 1, 0, 0}, {2, 1, 0, 0}, {3, 2, 3, 2}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(grid.GetBookmarksCountToIndex(index), categoriesSoFar);
        EXPECT_EQ(grid.GetBookmarksPrevCateNum(index), firstOfCategory);
        EXPECT_EQ(grid.GetBookmarksPrevCateAllWith(index), columnsBefore);
    }
    EXPECT_EQ(grid.CalcFirstCategory(), 0);
    EXPECT_EQ(grid.CalcNextCategory(0), 2);
    EXPECT_EQ(grid.CalcPrevCategory(2), 0);
    EXPECT_EQ(grid.CalcNextCategory(2), 2) << "the last has no next";
    EXPECT_EQ(grid.CalcPrevCategory(0), 0);
}
