#include "regional/sharkhome/QRVSharkCameraManager.h"

#include "app/config/NestedDictionary.h"
#include "app/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "regional/identity/QRVSensitiveManager.h"
#include "run/input/InputManager.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UINotification.h"

namespace {

using QRV::AllHeadNameCate;
using QRV::CameraHeadProperty;
using HeadCamera = QRV::QRVSharkCameraManager;

// The reef with two levels, the mako with one, a material head of three levels, and two upgrade rows, the second
// without another requirement.
constexpr std::string_view kCamera = R"({
  "sharkCameraConfig": {
    "reef": {"name": "礁鲨", "index": 0, "star": 1, "levels": {"1": {"speed": 0.05, "gravity": 0.1, "coin": 0},
                                                               "2": {"super": 2.5, "speed": 0.057}}},
    "mako": {"name": "灰鲭鲨", "index": 1, "star": 1, "levels": {"1": {"bold": 0.1}}},
    "nHead_9": {"index": 5, "levels": {}},
    "materialhead": {"index": 30, "levels": {"1": {}, "2": {}, "3": {}}}},
  "sharkCameraUpgrade": {"a": {"sku": "Coins", "amount": 100, "sLev1": 1, "oLev1": 0, "oLev2": 3},
                         "b": {"sku": "Gems", "amount": 5, "sLev1": 2}},
  "sharkHeadOldToNew": {"head1": "head0_reef"}
})";

class SharkCameraManagerTest : public testing::Test {
protected:
    SharkCameraManagerTest() {
        camera.InitSharkCamera(NestedDictionary(Json::Parse(kCamera)), "event1");
        camera.ReadPersistence(NestedDictionary());
    }
    static Value Reopened(HeadCamera& from, HeadCamera& to) {
        const Value record = Value::NewMap();
        record.Set("event1Camera", from.Save());
        to.InitSharkCamera(NestedDictionary(Json::Parse(kCamera)), "event1");
        to.ReadPersistence(NestedDictionary(record));
        return record;
    }

    HeadCamera& camera = *HeadCamera::Instance();
};

}  // namespace

TEST_F(SharkCameraManagerTest, ReadsHeadsAndUpgradeRows) {
    ASSERT_EQ(camera.m_sharkCameraConfig.size(), 3u);
    const auto reef = camera.HeadConfig(AllHeadNameCate::reef);
    EXPECT_EQ(reef->m_maxLevel, 2);
    EXPECT_EQ(HeadCamera::HeadSpriteName(*reef), "head0_reef");
    // A level value of 0 is no bonus.
    EXPECT_EQ(reef->m_properties[0].size(), 2u);
    EXPECT_EQ(camera.HeadConfig(AllHeadNameCate::nHead)->m_maxLevel, 3);
    EXPECT_EQ(camera.m_nameCateSortByStar[1], (std::vector{AllHeadNameCate::reef, AllHeadNameCate::mako}));
    ASSERT_TRUE(camera.m_sharkCamUpgradeConfig.at(1)->m_needOther);
    EXPECT_EQ(camera.m_sharkCamUpgradeConfig.at(1)->m_needOther->m_needLevel, 2);
    EXPECT_EQ(camera.m_sharkCamUpgradeConfig.at(1)->m_needOther->m_needNum, 3);
    EXPECT_FALSE(camera.m_sharkCamUpgradeConfig.at(2)->m_needOther);
    EXPECT_EQ(camera.GetHeadIconFromOldIcon("head1"), "head0_reef");
    EXPECT_EQ(camera.GetHeadIconFromOldIcon("head2"), "");
    // Two rows: three bag levels; a head has entries up to its cap only.
    ASSERT_EQ(camera.m_headBagData.size(), 3u);
    EXPECT_TRUE(camera.m_headBagData[1].contains("reef"));
    EXPECT_FALSE(camera.m_headBagData[1].contains("mako"));
    EXPECT_TRUE(camera.m_headBagData[2].contains("nHead"));
}

TEST_F(SharkCameraManagerTest, RewardsFillTheBagOrAreDropped) {
    camera.GiveRewardHeadByPub("nHead_2", 3, 1);
    EXPECT_EQ(camera.HeadCount(AllHeadNameCate::nHead, 2), 3);
    EXPECT_EQ((*camera.m_headShowData)[0].at(30)->m_levels, std::vector{2});
    for (const char* dropped : {"nHead_0", "nHead_x", "nHead_7", "kraken"}) camera.GiveRewardHeadByPub(dropped, 1, 1);
    camera.GiveRewardHeadByPub("mako", 1, 2);  // above the mako's cap
    EXPECT_EQ(camera.HeadCount(AllHeadNameCate::mako, 1), 0);
    EXPECT_EQ(camera.RecordMaxLevel(AllHeadNameCate::mako), 0);

    camera.GiveRewardHeadByPub("reef", 2, 1);
    EXPECT_EQ(camera.RecordMaxLevel(AllHeadNameCate::reef), 1);
    // The last copy at a level used up: the level leaves the list, the record stays.
    std::vector<Ref<HeadCamera::UpgradeHeadChangeConfig>> changes;
    const auto change = [&changes](AllHeadNameCate head, int add, int level, int index) {
        const auto entry = New<HeadCamera::UpgradeHeadChangeConfig>();
        entry->m_nameId = head;
        entry->m_addNum = add;
        entry->m_level = level;
        entry->m_starNum = 1;
        entry->m_index = index;
        changes.push_back(entry);
    };
    change(AllHeadNameCate::reef, -2, 1, 0);
    change(AllHeadNameCate::reef, 1, 2, 0);
    camera.SetHeadUpgradeSuccess(changes);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(camera.HeadCount(AllHeadNameCate::reef, 1), 0);
    EXPECT_EQ((*camera.m_headShowData)[1].at(0)->m_levels, std::vector{2});
    EXPECT_EQ(camera.RecordMaxLevel(AllHeadNameCate::reef), 2);

    HeadCamera& again = *GameObject::Create("Again")->AddComponent<HeadCamera>();
    camera.playerChoosePropertyIndex = static_cast<int>(AllHeadNameCate::reef);
    const Value record = Reopened(camera, again);
    EXPECT_EQ(record["event1Camera"]["SCamBagnHead1"], Value(3));
    EXPECT_EQ(again.HeadCount(AllHeadNameCate::reef, 2), 1);
    EXPECT_EQ(again.HeadCount(AllHeadNameCate::nHead, 2), 3);
    EXPECT_EQ(again.RecordMaxLevel(AllHeadNameCate::reef), 2);
    EXPECT_EQ(again.playerChoosePropertyIndex, static_cast<int>(AllHeadNameCate::reef));
    EXPECT_EQ(again.m_headBagData.size(), 3u);
}

TEST_F(SharkCameraManagerTest, TheCarriedHeadGivesItsHighestLevelsBonuses) {
    camera.GiveRewardHeadByPub("reef", 1, 1);
    // Without a duel profile nothing is carried, whatever is saved.
    camera.playerChoosePropertyIndex = static_cast<int>(AllHeadNameCate::reef);
    camera.RefreshCameraGamePlayEffects();
    EXPECT_TRUE(camera.cameraGamePlayEffects.IsAllZero());
    camera.m_tempChoosePropertyIndex = static_cast<int>(AllHeadNameCate::reef);
    camera.RefreshCameraGamePlayEffects();
    EXPECT_EQ(camera.cameraGamePlayEffects.m_boostSpeedBonus, 5);
    EXPECT_EQ(camera.cameraGamePlayEffects.m_gravityScale, -10);
    camera.GiveRewardHeadByPub("reef", 1, 2);
    camera.RefreshCameraGamePlayEffects();
    EXPECT_EQ(camera.cameraGamePlayEffects.m_goldRushDuration, 2);
    EXPECT_EQ(camera.cameraGamePlayEffects.m_boostSpeedBonus, 5);
    EXPECT_EQ(camera.cameraGamePlayEffects.m_gravityScale, 0);
    // A head never held carries nothing.
    camera.m_tempChoosePropertyIndex = static_cast<int>(AllHeadNameCate::mako);
    camera.RefreshCameraGamePlayEffects();
    EXPECT_TRUE(camera.cameraGamePlayEffects.IsAllZero());
}

TEST_F(SharkCameraManagerTest, DescribesAPropertyMap) {
    Localization& texts = *Localization::instance();
    const auto& level = camera.HeadConfig(AllHeadNameCate::reef)->m_properties[0];
    const std::string speed = Format(texts.Get("QRV_HOME_PHOTO_TIP05"), texts.Get("QRV_HOME_PHOTO_TIP21"), "+5%");
    const std::string gravity = Format(texts.Get("QRV_HOME_PHOTO_TIP05"), texts.Get("QRV_HOME_PHOTO_TIP29"), "-10%");
    EXPECT_EQ(HeadCamera::GetHeadPropertyDesc(level, true, true), speed + "\n" + gravity);
    EXPECT_EQ(HeadCamera::GetHeadPropertyDesc(camera.HeadConfig(AllHeadNameCate::reef)->m_properties[1], false, false),
              "速度 +5.7%淘金时间 +2.5秒");
    EXPECT_EQ(HeadCamera::GetHeadPropertyDesc({}, true, true), "");
}

TEST_F(SharkCameraManagerTest, AProfileWithoutARecordHasDefaults) {
    EXPECT_EQ(camera.userIconIndex(), 1);
    EXPECT_EQ(camera.userPropertyIndex(), 0);
    EXPECT_EQ(camera.userIcon(), "head0_reef");
    camera.m_tempChooseIconIndex = static_cast<int>(AllHeadNameCate::mako);
    EXPECT_EQ(camera.userIcon(), "head1_mako");
    // Names are a first part, a second part and a number below 99999.
    camera.InitNameRule();
    ASSERT_FALSE(camera.m_firstNameList->empty());
    ASSERT_FALSE(camera.m_secondNameList.empty());
    const std::string name = camera.userName();
    const auto first =
        std::ranges::find_if(*camera.m_firstNameList, [&](const std::string& part) { return name.starts_with(part); });
    ASSERT_NE(first, camera.m_firstNameList->end()) << name;
    EXPECT_NE(camera.userName(), camera.userName());
}

TEST_F(SharkCameraManagerTest, AFailedProfileRequestSaysWhy) {
    GameObject::Create("Input")->AddComponent<InputManager>();
    Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
    RunFrames(2);
    Localization& texts = *Localization::instance();
    const auto notice = [] {
        const Handle<UINotification> shown = FindComponent<UINotification>();
        return shown ? shown->m_message->GetText() : std::string();
    };
    const auto expectNotice = [&](const char* key) {
        EXPECT_NE(texts.Get(key), key);
        EXPECT_EQ(notice(), texts.Get(key));
    };
    camera.OnGetModifySetIconResponse(Value(), Value());
    expectNotice("FE_POPUP_UpdatePlayerProfile_Error999");
    camera.OnGetModifySetIconResponse(Json::Parse(R"({"icon": "3"})"), Json::Parse(R"({"err": "x", "errcode": 11})"));
    expectNotice("FE_POPUP_UpdatePlayerProfile_Error11");
    camera.OnGetModifySetIconResponse(Json::Parse(R"({"icon": "3"})"), Json::Parse(R"({"err": "x"})"));
    expectNotice("FE_POPUP_UpdatePlayerProfile_Fail02");
    EXPECT_FALSE(camera.m_getUserInited);
    camera.OnGetRegisterResponse(Json::Parse(R"({"name": "x", "icon": "1", "platform": "0"})"),
                                 Json::Parse(R"({"err": "x"})"));
    expectNotice("FE_POPUP_UpdatePlayerProfile_Fail01");
    EXPECT_TRUE(camera.m_getUserInited);

    // A sensitive word, letter for letter, is refused; the same in other letters, or inside a name, is not.
    const auto& words = QRV::QRVSensitiveManager::Instance()->getSensitiveDic();
    ASSERT_FALSE(words.empty());
    camera.SensitiveCheckFun(words.begin()->first);
    expectNotice("FE_POPUP_UpdatePlayerProfile_Error41");
}
