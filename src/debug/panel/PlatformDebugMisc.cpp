// The miscellaneous page: the age gate, developer switches, telemetry and advertising ids, the daily reward's interval
// and the equip button's test group.

#include "analytics/consent/AgeGateManager.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/progress/BizLogic.h"
#include "debug/devpanel/CustomGUI.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/GUIRoot.h"

namespace Gui = engine::ImmediateGui;

namespace {

// Draws rows of switches and buttons, parted by yellow bars, that read and write the state of
// several unrelated systems directly. One method lays out the whole page and calls three others
// for the longer rows. Choices that must outlast the session, the forced age gate and the daily
// reward's interval, are written to the preferences and saved at once, while the other switches
// drawn here only change values in memory or call their manager. Captions show the values from
// before a press, so the new ones appear in the next pass.
constexpr engine::Color kMiscSplitter{1, 235.0f / 255, 4.0f / 255, 1};
constexpr float kMiscSplitterThickness = 7;
constexpr std::string_view kAgeGateForcedPref = "AgeGateForced";
constexpr int kDailyRewardNeverCollected = 10000;  // days passed when the chest was never opened

const char* MiscTrueOrFalse(bool value) { return value ? "True" : "False"; }

// Returns only the opening colour; the caller must add colorEnd after the text.
std::string_view MiscChoiceColor(bool current) {
    return current ? PlatformDebug::colorYellow : PlatformDebug::colorWhite;
}

void MiscSplitter() { CustomGUI::Splitter(kMiscSplitter, kMiscSplitterThickness); }

}  // namespace

void PlatformDebug::DrawMisc() {
    MiscSplitter();
    MiscSplitter();
    DrawMiscAgeGate();
    MiscSplitter();

    // The toggle returns the state it should have after this pass, so the result is written back
    // to the same member; without that a click would be lost.
    m_showDamageLogs = Gui::Toggle(m_showDamageLogs, "Show Damage Logs");
    Gui::SameLine();
    m_someGrinchPerRun = Gui::Toggle(m_someGrinchPerRun, "Some Grinch Per Run");
    Gui::SameLine();
    m_infiniteLoading = Gui::Toggle(m_infiniteLoading, "Infinite Loading");
    MiscSplitter();

    // An empty id is replaced by a visible placeholder, so a missing profile can't be mistaken for
    // a drawing problem.
    const std::string profile = OvrixManager::OvrixProfileID();
    Gui::Label(Concat("Ovrix ProfileID: ", profile.empty() ? std::string("<not defined>") : profile), mLabelStyle);
    Gui::SameLine();
    if (Gui::Button("RESET", mButtonStyle)) OvrixManager::DeleteProfileIDs();
    MiscSplitter();

    PlatformUtils& platform = PlatformUtils::Instance();
    // The caption shows the id held now and a press asks for it again. The callback ignores its
    // results, because the caption reads the field afresh in each pass.
    if (Gui::Button(Concat("MarketingID: ", platform.mAdvertisingId), mButtonStyle)) {
        platform.ObtainAdvertisingId({kNoOwner, [](bool, const std::string&) {}});
    }
    MiscSplitter();

    // Works on a copy of the skin's toggle style, so that the larger size applies to this one
    // switch.
    Gui::Style wide = Gui::GetSkin().toggle;
    wide.fixedWidth = 500;
    wide.fixedHeight = 60;
    m_showMainMenuRightButtons = Gui::Toggle(Gui::LayoutRect(wide.fixedHeight, wide), m_showMainMenuRightButtons,
                                             "Show All Right Buttons", wide);
    MiscSplitter();

    DrawMiscDebugLayerRow();
    MiscSplitter();
    DrawMiscDailyReward();
    MiscSplitter();

    Gui::Label("Change Equip Button Color:", mLabelStyle);
    const Handle<GUIRoot> root = GUIRoot::Instance();
    // Group 0 is the control group and 1 is group A; the number is what gets stored in the root.
    for (const auto& [group, name] : {std::pair{0, "Control"}, std::pair{1, "A"}}) {
        Gui::SameLine();
        // Without a root neither name is highlighted. The buttons are still drawn, and the check
        // after the button call makes a press do nothing.
        const bool current = root && root->m_abTestEquiButton == group;
        if (Gui::Button(Concat(MiscChoiceColor(current), name, colorEnd)) && root) root->m_abTestEquiButton = group;
    }
    MiscSplitter();
}

// Each value of the age gate is a button that resets just that value, while choosing a forced
// variant resets them all.
void PlatformDebug::DrawMiscAgeGate() {
    AgeGateManager* ageGate = AgeGateManager::Instance();
    Gui::Label(
        Concat("AGE GATE:  (click age button to reset) ::: maxAge by default:  ", ageGate->DEV_GetMaxAgeByDefault()),
        mLabelStyle);
    if (Gui::Button(Concat("AGE: ", ageGate->GetAge()), mButtonStyle)) ageGate->DEV_Reset(AgeGateManager::EReset::AGE);
    Gui::SameLine();
    // An empty country is shown as "unknown"; the button resets it all the same.
    const std::string& country = ageGate->GetCountry();
    if (Gui::Button(Concat("COUNTRY: ", country.empty() ? std::string("unknown") : country), mButtonStyle)) {
        ageGate->DEV_Reset(AgeGateManager::EReset::COUNTRY);
    }
    Gui::SameLine();
    // The result is dropped on purpose: this button only displays the verdict, in the same look as
    // its neighbours.
    Gui::Button(Concat("User is: ", ageGate->IsUserAChild() ? "CHILD" : "ADULT"), mButtonStyle);

    Gui::Label("FORCE start AGE GATE as: ", mLabelStyle);
    // The default of -1 equals the number of "NO FORCED", so a missing key highlights that choice
    // without a special case. The value is read once before the loop, so a new choice is
    // highlighted from the next pass on.
    const int forced = engine::Preferences::GetInt(kAgeGateForcedPref, -1);
    for (const auto& [choice, name] :
         {std::pair{-1, "NO FORCED"}, std::pair{0, "CONTROL"}, std::pair{1, "EUROPE-V1"}, std::pair{2, "EUROPE-V2"}}) {
        Gui::SameLine();
        if (!Gui::Button(Concat(MiscChoiceColor(forced == choice), name, colorEnd), mButtonStyle)) continue;
        // The age gate's values are cleared for any choice, even the one already active, so the
        // press also serves to start the gate over.
        ageGate->DEV_Reset(AgeGateManager::EReset::ALL);
        // Choosing "NO FORCED" removes the key instead of storing -1, so other code can tell by
        // the key's absence that nothing is forced. The choices 0, 1 and 2 are stored as they are.
        if (choice < 0) {
            engine::Preferences::DeleteKey(kAgeGateForcedPref);
        } else {
            engine::Preferences::SetInt(kAgeGateForcedPref, choice);
        }
        engine::Preferences::Save();
    }
}

void PlatformDebug::DrawMiscDebugLayerRow() {
    if (Gui::Button("Show Ingame Debug", mButtonStyle)) ToggleIngameDebugLayer();
    Gui::SameLine();
    if (Gui::Button(Concat("in CLEAN GROUP: ", MiscTrueOrFalse(GameProgress::BizLogic::m_userInCleanGroup)),
                    mButtonStyle)) {
        // Flips the flag in memory only; unlike the daily reward's interval below, nothing here
        // writes it to the preferences.
        GameProgress::BizLogic::m_userInCleanGroup = !GameProgress::BizLogic::m_userInCleanGroup;
    }
}

void PlatformDebug::DrawMiscDailyReward() {
    // An interval of 0 means the normal daily rhythm; any other value is shown as minutes.
    const int interval = GetDailyRewardInterval();
    if (Gui::Button(Concat("DailyReward: ", interval == 0 ? std::string("Daily") : Concat("Every ", interval, " min")),
                    mButtonStyle)) {
        // Changing the interval also forgets the last collection and the counter, so the new
        // rhythm starts from a chest that was never opened.
        GameProgress::BizLogic::m_dailyRewardLastCollected = DateTime::MinValue();
        GameProgress::BizLogic::DailyRewardCounter = 0;
        // Steps to the next interval and wraps round: with three entries the index runs 0, 1, 2
        // and back to 0. The list must not be empty, as its size is the divisor.
        mDailyRewardTabIndex = (mDailyRewardTabIndex + 1) % static_cast<int>(mDailyRewardTab.size());
        engine::Preferences::SetInt(kDailyRewardTabPref, mDailyRewardTabIndex);
        engine::Preferences::Save();
    }
    Gui::SameLine();
    DailyRewardManager* rewards = DailyRewardManager::Instance();
    const int daysPassed = rewards->CalculateDailyRewardDaysPassed();
    // Beyond this limit the last collection is no real date, so the times below would mean nothing
    // and are left out.
    if (daysPassed > kDailyRewardNeverCollected) {
        Gui::Label("Chest NEVER collected!", mLabelStyle);
        return;
    }
    // Day of the month, hours and minutes are enough to compare the three times, and the invariant
    // culture keeps them the same in every device language.
    constexpr std::string_view pattern = "d HH:mm";
    const engine::Culture& invariant = engine::Culture::Invariant();
    Gui::Label(Concat("Collected: ", GameProgress::BizLogic::m_dailyRewardLastCollected.ToString(pattern, invariant),
                      " / Now: ", DateTime::Now().ToString(pattern, invariant),
                      " / Next: ", rewards->CalculateDailyRewardDateTimeBaseTomorrow().ToString(pattern, invariant),
                      " (", daysPassed, " days passed)"),
               mLabelStyle);
}
