#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "regional/identity/AutonymManager.h"
#include "regional/identity/AutonymOfficial.h"
#include "regional/identity/CNRealNamePopup.h"
#include "regional/identity/PopupPrivacyTip.h"
#include "regional/shell/ZQEAPI.h"
#include "services/server/TarvoServer.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/UIPopup.h"
#include "ui/widgets/UIColorFX.h"

using namespace QRV;

namespace {

// Digits 7 to 14 are the birth date, 19900307, and the last is the check digit: the weighted sum
// of the first 17 digits is 170, 170 mod 11 is 5, and remainder 5 calls for a 7. The same number
// ending in 8 is therefore wrong.
constexpr const char* kIdNumber = "110105199003070017";  // born 7 March 1990
constexpr const char* kName = "张小鲨";

struct Answer {
    int code = 0;
    int age = 0;
};

// Turns the callback into a plain return value by running frames until it fires. The optional
// tells an answer of two zeros from no answer at all.
Answer Record(const std::string& account) {
    std::optional<Answer> answer;
    AutonymManager::Instance()->getAutonym(account, {kNoOwner, [&](int code, int age) { answer = Answer{code, age}; }});
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one. After a timeout the failure is noted and the caller gets zeros.
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value_or(Answer{});
}

Answer Check(const std::string& account, const std::string& name, const std::string& idCard) {
    std::optional<Answer> answer;
    AutonymManager::Instance()->checkAutonym(account, name, idCard,
                                             {kNoOwner, [&](int code, int age) { answer = Answer{code, age}; }});
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value_or(Answer{});
}

/// Whole years since 7 March 1990 on the virtual clock's day.
int ExpectedAge() {
    const DateTime today = DateTime::UtcNow();
    // One year comes off while this year's birthday is still ahead: on 6 March 2026 the age is
    // 2026 - 1990 - 1 = 35, on 7 March it is 36.
    return today.Year() - 1990 - (DateTime(today.Year(), 3, 7) > today.Date() ? 1 : 0);
}

Handle<AutonymOfficial> NewOfficial() { return GameObject::Create("Official")->AddComponent<AutonymOfficial>(); }

}  // namespace

TEST(AutonymManager, TheIdentityServiceKeepsARecordOnceItHasCheckedTheNumber) {
    standins::StartServers();
    EXPECT_EQ(Record("T1").code, AutonymManager::kNoRecord);
    EXPECT_NE(Check("T1", kName, "110105199003070018").code, AutonymManager::kAutonymKnown) << "a wrong check digit";
    const Answer checked = Check("T1", kName, kIdNumber);
    EXPECT_EQ(checked.code, AutonymManager::kAutonymKnown);
    EXPECT_EQ(checked.age, ExpectedAge());
    const std::string pi = AutonymManager::Instance()->piValue;
    EXPECT_FALSE(pi.empty());

    // Emptied so that the comparison below can pass only if the look-up fills it again from the
    // record.
    AutonymManager::Instance()->piValue.clear();
    const Answer known = Record("T1");
    EXPECT_EQ(known.code, AutonymManager::kAutonymKnown);
    EXPECT_EQ(known.age, ExpectedAge());
    EXPECT_EQ(AutonymManager::Instance()->piValue, pi);
    EXPECT_EQ(Record("T2").code, AutonymManager::kNoRecord) << "records are kept by account";
}

TEST(AutonymManager, AFailedServiceAnswersZeroOrItsCode) {
    standins::StartServers();
    for (const standins::Failure failure :
         {standins::Failure::Refuse, standins::Failure::ServerError, standins::Failure::CutOff}) {
        SCOPED_TRACE(EnumName(failure));
        // The last argument limits the failure to one request, so each round meets its own kind.
        standins::Servers::Fail("getrealnameinfo_gov", failure, 1);
        EXPECT_EQ(Record("T1").code, AutonymManager::kNoReply);
    }
    standins::Servers::Answer("getrealnameinfo_gov", R"({"errcode":-1,"data":{"pi":"x"}})", 1);
    EXPECT_EQ(Record("T1").code, AutonymManager::kNoReply) << "a record without an age";
    standins::Servers::Answer("realnameverify_gov", R"({"errcode":92,"err":"busy"})", 1);
    EXPECT_EQ(Check("T1", kName, kIdNumber).code, AutonymManager::kRetryLater);
}

TEST(AutonymOfficial, ARetryAnswerRealNamesThePlayerAndKeepsTheEntriesForTheNextLogin) {
    standins::StartServers();
    TarvoServer::Instance()->mGameServerUserId = "T7";
    standins::Servers::Answer("realnameverify_gov", R"({"errcode":92,"err":"busy"})", 1);
    const Handle<AutonymOfficial> official = NewOfficial();
    std::optional<int> code;
    official->submit(kName, kIdNumber, {kNoOwner, [&](int answer) { code = answer; }});
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, AutonymManager::kRetryLater);
    EXPECT_TRUE(official->IsAutonym);
    // The busy answer carries no age, so age and adulthood have to come from the birth date in the
    // number.
    EXPECT_EQ(official->Age, ExpectedAge());
    EXPECT_TRUE(official->IsAdult);
    EXPECT_EQ(ProtectedStorage::GetString(AutonymOfficial::kNameKey), kName);
    EXPECT_EQ(ProtectedStorage::GetString(AutonymOfficial::kIdCardKey), kIdNumber);

    ProtectedStorage::Reload();
    const Handle<AutonymOfficial> next = NewOfficial();
    int calls = 0;
    next->login({kNoOwner, [&] { ++calls; }}, true);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_TRUE(next->IsAutonym);
    // One request from submit and one from this login: the kept entries go straight to the check,
    // with no look-up before it.
    EXPECT_EQ(standins::Servers::CountOf("realnameverify_gov"), 2);
    EXPECT_EQ(standins::Servers::CountOf("getrealnameinfo_gov"), 0);
    // Further frames give a second, unwanted callback the time to show up.
    RunFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST(AutonymOfficial, EntriesLeftInThePreferencesMoveToProtectedStorageAndAreOffered) {
    standins::StartServers();
    TarvoServer::Instance()->mGameServerUserId = "T6";
    Preferences::SetString(AutonymOfficial::kNameKey, kName);
    Preferences::SetString(AutonymOfficial::kIdCardKey, kIdNumber);
    const Handle<AutonymOfficial> official = NewOfficial();
    bool done = false;
    official->login({kNoOwner, [&] { done = true; }}, true);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(official->IsAutonym);
    EXPECT_FALSE(Preferences::HasKey(AutonymOfficial::kIdCardKey));
    EXPECT_FALSE(Preferences::HasKey(AutonymOfficial::kNameKey));
    EXPECT_EQ(ProtectedStorage::GetString(AutonymOfficial::kIdCardKey), kIdNumber);
}

TEST(AutonymOfficial, ASilentLoginWithoutARecordAsksNobody) {
    standins::StartServers();
    TarvoServer::Instance()->mGameServerUserId = "T8";
    const Handle<AutonymOfficial> official = NewOfficial();
    bool done = false;
    official->login({kNoOwner, [&] { done = true; }}, true);
    // Login has to call back even when it finds nothing, or whoever waits for it would never go
    // on.
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_FALSE(official->IsAutonym);
}

TEST(AutonymOfficialScenario, ThePopupTestsTheEntriesBeforeTheServiceChecksThem) {
    Game game;
    game.GoToTitle();
    TarvoServer::Instance()->mGameServerUserId = "T9";
    const Handle<AutonymOfficial> official = NewOfficial();
    bool done = false;
    official->login({kNoOwner, [&] { done = true; }}, false);
    game.WaitUntil("the real-name popup", [] { return !FindComponents<CNRealNamePopup>().empty(); });
    const Handle<CNRealNamePopup> popup = FindComponents<CNRealNamePopup>().at(0);
    RunSeconds(1);

    // The number is valid, so the name alone causes the error. The popup stays open with the
    // number still in it, which is why the second attempt below sets just the name.
    popup->nameInput->SetText("Shark");  // all Latin letters
    popup->idCardInput->SetText(kIdNumber);
    game.Tap("Submit");
    RunFrames(2);
    EXPECT_EQ(popup->errorLabel->GetText(), "姓名或身份证号有误，请重新输入。");
    EXPECT_EQ(standins::Servers::CountOf("realnameverify_gov"), 0);
    game.Screenshot("realname-popup-error");

    popup->nameInput->SetText(kName);
    game.Tap("Submit");
    game.WaitUntil("the check", [&] { return done; });
    EXPECT_TRUE(official->IsAutonym);
    EXPECT_EQ(official->Age, ExpectedAge());
    EXPECT_FALSE(ProtectedStorage::HasKey(AutonymOfficial::kIdCardKey)) << "kept only when the service asks again";
}

TEST(PopupPrivacyTipScenario, TheAcceptButtonWakesOnlyWithTheConsentTicked) {
    Game game;
    game.GoToTitle();
    const Handle<GameObject> content = ZQEAPI::showOnPopup("prefabs/PopupPrivacyTip", "FE_MAINMENU_BTN_POLICY", nullptr,
                                                           true, "QRV_PRIVACY_TIP_ACCEPT", "QRV_PRIVACY_TIP_REFUSE");
    RunSeconds(1);
    // The accept button belongs to the popup around the content and not to the content itself, so
    // the path is resolved from the parent.
    const Handle<Transform> accept = content->GetTransform()->Parent()->Find(PopupPrivacyTip::kAcceptButtonPath);
    const auto isAwake = [&] { return accept->GetComponent<Button>()->Interactable(); };
    const auto contrast = [&] { return accept->GetComponent<UIColorFX>()->contrast(); };
    EXPECT_FALSE(isAwake());
    EXPECT_FLOAT_EQ(contrast(), -1);
    game.Screenshot("privacy-tip-unticked");

    game.Tap("Consent");
    RunFrames(2);
    EXPECT_TRUE(isAwake());
    EXPECT_FLOAT_EQ(contrast(), 0);
    game.Tap("Consent");
    RunFrames(2);
    EXPECT_FALSE(isAwake());

    const Handle<UIPopup> tip = ZQEAPI::getUIPopup(content->GetTransform());
    game.Tap("Link");
    RunSeconds(1);
    game.Screenshot("privacy-tip-link");
    const std::vector<Handle<UIPopup>> shown = FindComponents<UIPopup>();
    // A single popup is found, so the tip is not among the active ones. The next check then shows
    // that the one left is another popup, and not the tip with the policy missing.
    ASSERT_EQ(shown.size(), 1u) << "the tip waits behind the policy";
    EXPECT_NE(shown[0], tip);
}
