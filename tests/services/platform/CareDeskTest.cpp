/*
 * Tests the support desk screen: the choice of language, the calls and fields sent to the support
 * library, and what happens with a profile key that the game does not know. The manager's public
 * fields are filled in first, then showCaredesk passes them on as three recorded calls, which the
 * tests read back in order.
 */
#include <gmock/gmock.h>

#include "engine/platform/Setting.h"
#include "services/platform/CareDeskManager.h"
#include "standins/device/SupportDesk.h"
#include "support/LogLines.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

Handle<CareDeskManager> Desk() { return GameObject::Create("CareDesk")->AddComponent<CareDeskManager>(); }

}  // namespace

TEST(CareDesk, OnlyAKnownLanguageIsKept) {
    const Handle<CareDeskManager> desk = Desk();
    struct Case {
        const char *given, *kept;
    };
    // Only an exact match is kept. "pt-br" is not shortened to a known part, "FR" fails because of
    // its capitals, and every miss, the empty text included, falls back to "en".
    for (auto [given, kept] :
         {Case{"de", "de"}, {"zh-hant", "zh-hant"}, {"zh", "zh"}, {"pt-br", "en"}, {"FR", "en"}, {"", "en"}}) {
        SCOPED_TRACE(given);
        desk->language = given;
        desk->updatelanguage();
        EXPECT_EQ(desk->language, kept);
    }
}

TEST(CareDesk, ShowsTheQuestionsWithTheGamesProfileAndEveryField) {
    const Handle<CareDeskManager> desk = Desk();
    // The setting holds the same key as caredeskUID below, which makes the profile known; without
    // that match the ids would stay empty.
    Setting::Override("support.profileKey", "00112233445566778899aabbccddeeff");
    desk->caredeskUID = "00112233445566778899aabbccddeeff";
    desk->country = "cn";
    desk->language = "zh";
    desk->payer = true;
    desk->inGamePlayerID = "OvrixProfileID(77)";
    desk->showCaredesk();

    const auto& calls = standins::SupportDeskCalls();
    // The count is asserted because the calls are read by index. Their order matters too: the
    // language is set and the library installed before the questions are shown.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "setLanguage");
    EXPECT_EQ(calls[0].arguments.at(0), Value("zh"));
    EXPECT_EQ(calls[1].method, "install");
    EXPECT_EQ(calls[1].arguments.at(0), Value(desk->helpshiftIdAndroid));
    EXPECT_EQ(desk->helpshiftIdIos, "N/A");
    EXPECT_EQ(calls[2].method, "showFAQs");

    const Value fields = calls[2].arguments.at(0)["customIssueFields"];
    // ElementsAre also fixes the order of the fields, so a field that is added or moved has to be
    // changed here as well.
    EXPECT_THAT(fields.AsMap().Keys(),
                ElementsAre("country", "user_language", "ovrixid", "iap", "payer", "ingameid", "fbid", "bundleid",
                            "game", "progression", "platform", "osversion", "device", "model", "misc"));
    EXPECT_EQ(fields["payer"]["type"], Value("checkbox"));
    // The value travels as a real boolean to go with the checkbox type, not as the text "true".
    EXPECT_EQ(fields["payer"]["value"], Value(true));
    // A field without a value is still sent, with an empty text.
    EXPECT_EQ(fields["fbid"]["value"], Value(""));
    EXPECT_EQ(fields["game"]["value"], Value("Gulpy"));
    EXPECT_EQ(fields["osversion"]["value"],
              Value("android version:5.15.104-android13-810473922; android API Level:33"));
    EXPECT_EQ(fields["device"]["value"], Value("desktop"));
    EXPECT_EQ(fields["misc"]["type"], Value("multiline"));
}

TEST(CareDesk, AnUnknownProfileKeyIsNeverWrittenToTheLog) {
    ExpectError("Invalid caredeskUID =");
    LogLines log;
    const Handle<CareDeskManager> desk = Desk();
    desk->caredeskUID = "0123456789abcdef0123456789abcdef";
    desk->showCaredesk();
    // The key is one half repeated twice, and the search is for that half, so a line that shows
    // only part of the key is caught as well.
    for (const std::string& line : log.Take()) EXPECT_THAT(line, Not(HasSubstr("0123456789abcdef")));
    EXPECT_EQ(standins::SupportDeskCalls().size(), 3u);  // the screen still opens, with no ids
    EXPECT_EQ(desk->helpshiftIdAndroid, "");
}
