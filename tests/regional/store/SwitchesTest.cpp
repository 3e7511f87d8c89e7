#include "engine/platform/Setting.h"
#include "regional/shell/announcement/AnnouncementUIManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/SettingConfigManager.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

class Switches : public testing::Test {
protected:
    Switches() { standins::StartServers(); }

    void Ask() {
        manager.reqNewSwitchConfig();
        RunFrames(2);
    }

    SettingConfigManager& manager = *SettingConfigManager::Instance();
};

}  // namespace

TEST_F(Switches, WhatIsMissingIsOffAndAnOddSharkIsIgnored) {
    int notices = 0;
    AnnouncementUIManager::Instance()->onServerVersionBackFun += {kNoOwner, [&notices] { ++notices; }};
    // A bare name switches on, while the value 2 leaves its switch off. 999 is no shark, so
    // jumpToShark stays as it was; 2 selects the hammerhead.
    Setting::Override(
        "servers.switches",
        "assistancegifandroid piratepackageandroid=2 versionupdatenum=5 jumpsharkType=999 evolusharkType=2");
    Ask();
    EXPECT_TRUE(AppConfig::Instance().assistanceGiftActivitySwitch());
    EXPECT_FALSE(AppConfig::Instance().piratePackageSwitch());
    EXPECT_FALSE(manager.hyppocampusSwitch);
    EXPECT_EQ(manager.jumpToShark, SharkType::vevarara);
    EXPECT_EQ(manager.evoluShark, SharkType::hammerhead);
    EXPECT_EQ(notices, 1);
}

TEST_F(Switches, ABadReplyIsLoggedAndChangesNothing) {
    // Keys are matched regardless of case, since "RECODE" still yields the 7 in the message. In
    // the last reply a valid exchangestate precedes the bad entry and still must not take effect.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "服务器返回开关数据出错"},
        {R"({"RECODE":7,"request":"why"})", "7 取开关设置出错 why"},
        {R"({"recode":200,"swhichDatas":{"exchangestate":1,"x":"y"}})", "开关设置 :request Error:"},
    };
    for (const auto& [reply, error] : cases) {
        ExpectError(error);
        standins::Servers::Answer("activity/4", reply);
        Ask();
        EXPECT_TRUE(manager.hyppocampusSwitch && !manager.exchangestate) << reply;
    }
}

TEST_F(Switches, TheReplysOwnKeySaysWhatItExtends) {
    standins::Servers::Answer(
        "activity/5",
        R"({"recode":200,"requestKey":"functionExtend1","functionExtendStringDatas":{"b":"first","a":"last"}})");
    // The request names another key than the reply, and the reply's wins. Of its two values the
    // last in the text is kept; sorting by key would end on "first".
    manager.reqFunctionExtendConfig("activityItemAdjust");
    RunFrames(2);
    EXPECT_EQ(AnnouncementUIManager::Instance()->versionUpdateTips, "last");
}
