/*
 * Draws a debug overlay in immediate mode, steered by one state: a small corner button when
 * hidden, a grid of choices, or a page inside a scrolling frame. Each OnGUI pass reads the
 * gamepad, prepares the styles once and draws what the state asks for; buttons and gamepad alike
 * change the state through SetState, which also tells the GUI root whether to block its input.
 * Beside the drawing, it serves a few debug values, some of them read from the preferences, and
 * keeps a short text log for ads that lets one ad request wait for its result at a time.
 */
#include "debug/panel/PlatformDebug.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "debug/devpanel/SimpleConsole.h"
#include "debug/layer/DebugLayer.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/DeveloperConsole.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/rewards/AFKManager.h"
#include "offers/ads/AdLocation.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "offers/prompts/GameInterstitialQueue.h"
#include "regional/store/SettingConfigManager.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"

namespace Gui = engine::ImmediateGui;
using engine::Color;
using engine::Rect;
using PanelState = PlatformDebug::PlatformDebugState;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// Added to or taken from the scroll position at each press of a direction button.
constexpr float kScrollStep = 100;
// Counted in line heights: with lines of 20 the console is given an offset of 96.
constexpr float kConsoleOffsetLines = 4.8f;
constexpr float kPageWidths = 2;    // screens
constexpr float kPageHeights = 10;  // screens

// Both managers may be absent, so each is checked before its state is read; an absent one counts
// as not being on the main menu.
bool OnTheMainMenu() {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InFrontEnd &&
           MenuManager::Instance() && MenuManager::Instance()->CurrentMenuType == EMenuType::Main;
}

/// The states whose page is drawn without the screen-wide box. The language page has its box and frame like any
/// empty page, so that it can be left by a click.
bool DrawsNoBox(PanelState state) {
    return state == PanelState::Hidden || state == PanelState::LOG || state == PanelState::EQUIP;
}

}  // namespace

bool PlatformDebug::ShowsSharkInDebug(SharkType type) {
    // The box is never offered, and the sea horse only while it is switched on.
    if (static_cast<int>(type) == 13) return false;
    if (static_cast<int>(type) == 36) return SettingConfigManager::Instance()->hyppocampusSwitch;
    return true;
}

// Lists the states from the enum's own description, so a new enum value joins without a change
// here.
void PlatformDebug::Init() {
    m_states.clear();
    for (const engine::EnumInfo::Entry& entry : DescribeEnum(PanelState{}).Entries()) {
        m_states.push_back(static_cast<PanelState>(entry.value));
    }
    const int disabled = engine::Preferences::GetInt(kSavePersistencePref, 0);
    mSavePersistenceDisabledInPrefs = disabled != 0;
    // A stored nonzero value switches persistence off. Zero does not switch it on; the flag then
    // keeps the value it had.
    if (disabled != 0) mSavePersistenceEnabled = false;
}

void PlatformDebug::SetState(PlatformDebugState state) {
    // Setting the current state again does nothing, so the GUI root is told only about real
    // changes.
    if (state == mState) return;
    mState = state;
    // Input is blocked in each state but Hidden. Without a GUI root the state still changes.
    if (const Handle<GUIRoot> root = GUIRoot::Instance()) root->SetDebugInputBlocking(state != PanelState::Hidden);
}

int PlatformDebug::GetCurrentLiveEventPeriod() const {
    // An index outside the list, which includes any index into an empty list, gives a period of 0.
    if (m_liveEventPeriodIndex < 0 || m_liveEventPeriodIndex >= static_cast<int>(m_liveEventPeriods.size())) return 0;
    return m_liveEventPeriods[static_cast<size_t>(m_liveEventPeriodIndex)];
}

double PlatformDebug::GetSuperSharksSeasonMinutes() {
    // Read anew at each call, so a changed preference takes effect at once, unlike the daily
    // reward index below.
    int index = engine::Preferences::GetInt(kSuperSharkSeasonPref, 0);
    // A preference written by hand or by an older build may point outside the table.
    if (index < 0 || index >= static_cast<int>(mSuperSharksSeasonMinutes.size())) index = 0;
    return mSuperSharksSeasonMinutes[static_cast<size_t>(index)];
}

int PlatformDebug::GetDailyRewardInterval() {
    // A negative index means that the preference has not been read yet. After the first call the
    // member holds a valid index and the preference is not consulted again unless the member turns
    // negative.
    if (mDailyRewardTabIndex < 0) mDailyRewardTabIndex = engine::Preferences::GetInt(kDailyRewardTabPref, 0);
    // A preference written by hand or by an older build may point outside the table.
    if (mDailyRewardTabIndex < 0 || mDailyRewardTabIndex >= static_cast<int>(mDailyRewardTab.size())) {
        mDailyRewardTabIndex = 0;
    }
    return mDailyRewardTab[static_cast<size_t>(mDailyRewardTabIndex)];
}

// Breaks a state's name at its underscores so that it fits a narrow button: Game_Progress becomes
// "Game" above "Progress".
std::string PlatformDebug::GridLabel(PlatformDebugState state) {
    if (state == PanelState::Hidden) return "Close\n";
    std::string label = EnumName(state);
    for (char& c : label) {
        if (c == '_') c = '\n';
    }
    // A name without an underscore gets an empty second line, so IAP takes up two lines like
    // Game_Progress.
    if (label.find('\n') == std::string::npos) label += '\n';
    return label;
}

// Gives the grid's states in enum order, leaving out the grid itself and, away from the main menu,
// the EQUIP strip.
std::vector<PlatformDebug::PlatformDebugState> PlatformDebug::GridStates() {
    std::vector<PanelState> states;
    const bool equipShown = OnTheMainMenu();
    for (const engine::EnumInfo::Entry& entry : DescribeEnum(PanelState{}).Entries()) {
        const auto state = static_cast<PanelState>(entry.value);
        if (state == PanelState::ShowingOptionsList) continue;
        if (state == PanelState::EQUIP && !equipShown) continue;
        states.push_back(state);
    }
    return states;
}

// Drawing

void PlatformDebug::OnGUI() {
    if (!Enabled) return;
    // While the developer console is open or not yet placed, nothing is drawn and the gamepad is
    // not read either.
    if (!engine::DeveloperConsole::IsPlaced() || engine::DeveloperConsole::IsVisible()) return;
    ReadGamepad();
    InitStyles();
    // Set on each drawn pass before the state's own drawing, so a state change made by a button
    // below reaches the console on the next pass.
    SimpleConsole::Instance()->debugActive = mState == PanelState::ShowingOptionsList || mState == PanelState::LOG;
    if (!DrawsNoBox(mState)) {
        Gui::Box(Rect(0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())));
    }
    switch (mState) {
        case PanelState::Hidden: DrawHidden(); break;
        case PanelState::ShowingOptionsList: DrawOptionsList(); break;
        case PanelState::LOG:
            // This may switch the state to Hidden. The frame is still drawn for the rest of this
            // pass, because the switch has already chosen its case.
            OpenLogSearch();
            DrawPageFrame();
            break;
        case PanelState::EQUIP: DrawEquipStrip(); break;
        default:
            // The language page has no content, but like any page it keeps its frame, so that it can be left by
            // a click.
            DrawPageFrame();
            break;
    }
}

// Acts on the change from released to pressed, so holding a button does not repeat its effect. The
// last seen value is stored on release too, which readies the button for the next press.
void PlatformDebug::ReadGamepad() {
    const Handle<InputManager> input = InputManager::Instance();
    if (!input || !input->HasJoypadConnected()) return;
    const bool l1 = input->IsButtonL1Pressed();
    if (l1 != mLastJoyButtL1) {
        mLastJoyButtL1 = l1;
        // Opens the grid from Hidden and closes the overlay from anywhere else.
        if (l1) SetState(mState == PanelState::Hidden ? PanelState::ShowingOptionsList : PanelState::Hidden);
    }
    const bool r1 = input->IsUltraSkill();
    if (r1 != mLastJoyButtR1) {
        mLastJoyButtR1 = r1;
        if (r1 && mState != PanelState::Hidden) {
            // Steps to the state with the next number, so the enum's values have to be contiguous.
            // Past the last one, at kStateCount, the overlay closes. The press is remembered while
            // hidden but moves nothing.
            const int next = static_cast<int>(mState) + 1;
            SetState(next >= kStateCount ? PanelState::Hidden : static_cast<PanelState>(next));
        }
    }
}

void PlatformDebug::InitStyles() {
    // Runs once, on the first pass that gets this far, so the sizes keep the screen's density and
    // height of that moment.
    if (mGUIInitDone) return;
    mGUIInitDone = true;
    const Gui::Skin& skin = Gui::GetSkin();
    mLabelStyle = skin.label;
    mButtonStyle = skin.button;
    // A density of 100 gives scale 1 and font size 10; a density of 200 gives scale 2 and size 20.
    mWindowScale = engine::Screen::Dpi() / 100.0f;
    const int fontSize = static_cast<int>(mWindowScale * 10);
    for (Gui::Style* style : {&mLabelStyle, &mButtonStyle}) {
        style->fontSize = fontSize;
        style->textColor = kWhite;
    }
    // Measured after the font size is set, since the height depends on it. The extra quarter is
    // spacing: a text height of 24 makes lines of 30.
    mLineHeight = 1.25f * Gui::CalcHeight("A", 100, mLabelStyle);
    // Four fifths of the screen height; the ad log works out from it how many lines fit.
    mWindowHeight = static_cast<int>(static_cast<float>(engine::Screen::Height()) * 0.8f);
}

void PlatformDebug::DrawHidden() {
    const int lineHeight = static_cast<int>(mLineHeight);
    const int leftMargin = PlatformUtils::GetMarginOffsets_LeftRightTopBottom()[0];
    // Sits in the bottom left corner and is widened by the left margin, so a part of it reaches
    // beyond that margin. With a margin of 40 and lines of 30 it is 76 wide and 30 high.
    const Rect area(0, static_cast<float>(engine::Screen::Height() - lineHeight),
                    static_cast<float>(leftMargin + static_cast<int>(mLineHeight * 1.2f)),
                    static_cast<float>(lineHeight));
    Gui::BeginArea(area);
    // A copy, so the fixed height does not spread to the grid's buttons.
    Gui::Style style = mButtonStyle;
    style.fixedHeight = mLineHeight;
    // The letter turns red while save persistence is off, which makes that visible without opening
    // the overlay.
    const bool pressed = Gui::Button(mSavePersistenceEnabled ? "O" : "<color=#ff0000>O</color>", style);
    Gui::EndArea();
    if (pressed) SetState(PanelState::ShowingOptionsList);
}

void PlatformDebug::DrawOptionsList() {
    // A third of the states, rounded up, so the grid needs at most three rows: 25 states would
    // give 9 to a row.
    const int perRow = (kStateCount + 2) / 3;
    int count = 0;
    for (const PanelState state : GridStates()) {
        // Stays on the row except before the first button and after each full row. The count
        // covers only the states shown, so skipped ones leave no gap.
        if (count > 0 && count % perRow != 0) Gui::SameLine();
        ++count;
        Gui::SetTint(state == PanelState::Hidden ? kRed : kWhite);
        if (Gui::Button(GridLabel(state), mButtonStyle)) SetState(state);
    }
    // The tint applies to whatever is drawn next, so it is put back before the console draws.
    Gui::SetTint(kWhite);
    SimpleConsole::Instance()->OnGUI(mLineHeight * kConsoleOffsetLines);
}

void PlatformDebug::DrawPageFrame() {
    Gui::Style header = mButtonStyle;
    header.fixedHeight = mLineHeight;
    if (Gui::Button("CLOSE", header)) SetState(PanelState::Hidden);
    Gui::SameLine();
    // The direction buttons change the position before the scroll view begins, so a press already
    // moves the page in this pass.
    if (Gui::Button("LEFT", header)) m_scrollPos.x -= kScrollStep;
    Gui::SameLine();
    if (Gui::Button("UP", header)) m_scrollPos.y -= kScrollStep;
    Gui::SameLine();
    if (Gui::Button("DOWN", header)) m_scrollPos.y += kScrollStep;
    Gui::SameLine();
    if (Gui::Button("RIGHT", header)) m_scrollPos.x += kScrollStep;
    Gui::SameLine();
    if (Gui::Button("BACK", header)) SetState(PanelState::ShowingOptionsList);

    // This is the shared skin and not a copy, so the thin scrollbars stay in force for later
    // drawing with it.
    Gui::Skin& skin = Gui::GetSkin();
    skin.verticalScrollbar.fixedWidth = 1;
    skin.horizontalScrollbar.fixedHeight = 1;

    const float width = static_cast<float>(engine::Screen::Width());
    // The header row takes the first line, and the view gets the height that remains.
    const float height = static_cast<float>(engine::Screen::Height()) - mLineHeight;
    const Rect view(0, mLineHeight, width, height);
    // The pages lay themselves out as they draw, so their extent is unknown in advance: the view offers room for the
    // longest of them.
    m_scrollPos = Gui::BeginScrollView(view, m_scrollPos, Rect(0, 0, width * kPageWidths, height * kPageHeights));
    DrawPage();
    Gui::EndScrollView();
}

void PlatformDebug::DrawPage() {
    // Looks at the state again instead of relying on the caller: if CLOSE or BACK was pressed in
    // this pass, the state is no longer a page and the default case draws nothing.
    switch (mState) {
        case PanelState::Game_Progress: DrawGameProgress(); break;
        case PanelState::Game_Server: DrawGameServer(); break;
        case PanelState::Smart_Menu: DrawSmartMenu(); break;
        case PanelState::Live_Events: DrawLiveEvents(); break;
        case PanelState::Game_Interst:
            if (GameInterstitialQueue* queue = GameInterstitialManager::Instance()->GetQueue()) queue->OnGUI();
            break;
        case PanelState::Missions:
            if (Rozu::_Instance && Rozu::_Instance->_MissionAchievementsManager) {
                Rozu::_Instance->_MissionAchievementsManager->DebugOnGui();
            }
            break;
        case PanelState::Misc: DrawMisc(); break;
        case PanelState::Achive_ments: DrawAchievements(); break;
        case PanelState::Collec_tables: DrawCollectables(); break;
        case PanelState::Shark_Discount: DrawSharkDiscount(); break;
        case PanelState::Popups: DrawPopups(); break;
        case PanelState::IAP: Tarvo::InAppPurchase::Instance()->DebugOnGUI("button", "label"); break;
        case PanelState::Remote_Config: DrawRemoteConfig(); break;
        case PanelState::Local_Notif: DrawLocalNotifications(); break;
        case PanelState::Super_Sharks: DrawSuperSharks(); break;
        case PanelState::Battle_Pass: DrawBattlePass(); break;
        case PanelState::DAZ: {
            const Ref<GameEventsManagersController> controller = GameEventsManagersController::Instance();
            if (controller && controller->IsActive() && controller->GameEventManager) {
                controller->GameEventManager->DrawGUICheats();
            }
            break;
        }
        case PanelState::Gacha: DrawGacha(); break;
        case PanelState::RateMe_Info: DrawRateMeInfo(); break;
        case PanelState::GameObjects: DrawGameObjects(); break;
        case PanelState::AFK:
            if (AFKManager::Instance() && AFKManager::Instance()->Enabled) AFKManager::Instance()->OnGUI_AFK();
            break;
        default:
            // Persis_tence, Video_Ads, Joy_Stick, LANG and LOG have an empty page.
            break;
    }
}

// Turns the LOG state into a redirect: it opens the debug panel filtered to its logs and closes
// this overlay.
void PlatformDebug::OpenLogSearch() {
    // Without the debug layer the state stays on its empty page.
    const Handle<DebugLayer> layer = DebugLayer::Instance();
    // OnGUI runs several times a frame for different events; acting only on the repaint pass keeps
    // the state from changing between layout and drawing.
    if (!Gui::IsRepaint() || !layer) return;
    MorvaneDebugPanel::MDebugPanel::Show(layer->GetTransform(), false);
    // A show reads the search text after its rows are built, so a text set right behind it still
    // reaches rows that were not ready yet.
    MorvaneDebugPanel::MDebugPanel::SetSearchFilter("Logs");
    // Leaves LOG at once; otherwise the next repaint would show the panel again.
    SetState(PanelState::Hidden);
}

void PlatformDebug::ToggleIngameDebugLayer() {
    if (const Handle<DebugLayer> layer = DebugLayer::Instance()) layer->ShowIngameDebug();
}

// The ad console

void PlatformDebug::LogInAdConsole(std::string_view text) {
    // Three lines are held back: a window height of 800 with lines of 30 fits 26, which leaves 23.
    // Before the styles are set up the line height may be 0, and the result of -3 then stands for
    // no room at all.
    const int fitting = mLineHeight > 0 ? static_cast<int>(static_cast<float>(mWindowHeight) / mLineHeight) - 3 : -3;
    std::vector<std::string> lines = engine::Text::Split(adConsoleBufer, '\n');
    // Trimming comes before the new text is added, so with room for 23 the log can reach 24 lines.
    // With a negative room the old lines all go and just the new text remains.
    if (static_cast<int>(lines.size()) > fitting) {
        const size_t keep = static_cast<size_t>(std::max(fitting, 0));
        // Erases from the front, so the oldest lines are lost first.
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(keep));
        adConsoleBufer = engine::Text::Join("\n", lines);
    }
    adConsoleBufer += '\n';
    adConsoleBufer += text;
}

// Asks for the single ad slot and takes it when free. A caller that gets true must see to it that
// OnPlayAdResult follows, because further requests are refused until then.
bool PlatformDebug::CanPlayAd(std::string_view textToShow) {
    if (m_lastAdIsWaittingResponse) {
        LogInAdConsole("---> PlayAD IGNORED: Wait until previous PlayAD response <---");
        return false;
    }
    m_lastAdIsWaittingResponse = true;
    LogInAdConsole(textToShow);
    return true;
}

void PlatformDebug::OnPlayAdResult(const AdResult& result) {
    // Frees the slot whatever the result was, so a failed ad does not block the next.
    m_lastAdIsWaittingResponse = false;
    LogInAdConsole("-> result: " + EnumName(result.Type) + " / Message: " + result.Message);
}

void PlatformDebug::LogInAdConsole(AdLocationName locationName) {
    // A location absent from the ad configuration comes back as null and is logged under the
    // requested name.
    if (const AdLocation* location = VideoAdsManager::Instance()->GetAdLocation(locationName)) {
        LogInAdConsole(EnumName(location->Name) + ": timeOut: " + std::to_string(location->Timeout));
    } else {
        LogInAdConsole(EnumName(locationName) + ": not found in the config!");
    }
}
