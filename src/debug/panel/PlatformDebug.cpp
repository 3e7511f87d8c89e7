#include "debug/panel/PlatformDebug.h"

#include <cmath>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "debug/devpanel/CustomGUI.h"
#include "debug/devpanel/SimpleConsole.h"
#include "debug/layer/DebugLayer.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/DeveloperConsole.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/collectables/Collectable.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/Invader.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/NewMission.h"
#include "liveops/rewards/AFKManager.h"
#include "offers/ads/AdLocation.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "offers/prompts/GameInterstitialQueue.h"
#include "regional/store/SettingConfigManager.h"
#include "run/input/InputManager.h"
#include "run/spawning/ReduvIvudiroDpawner.h"
#include "run/state/GameStats.h"
#include "services/device/PlatformUtils.h"
#include "services/server/TarvoServer.h"
#include "services/social/SocialFeatures.h"
#include "services/social/SocialPlatform.h"
#include "services/social/SocialPlatformVariants.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"

namespace Gui = engine::ImmediateGui;
using engine::Color;
using engine::Rect;
using PanelState = PlatformDebug::PlatformDebugState;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr float kScrollStep = 100;
constexpr Color kSplitterYellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr float kConsoleOffsetLines = 4.8f;
constexpr float kPageWidths = 2;    // screens
constexpr float kPageHeights = 10;  // screens

bool OnTheMainMenu() {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InFrontEnd &&
           MenuManager::Instance() && MenuManager::Instance()->CurrentMenuType == EMenuType::Main;
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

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

void PlatformDebug::Init() {
    m_states.clear();
    for (const engine::EnumInfo::Entry& entry : DescribeEnum(PanelState{}).Entries()) {
        m_states.push_back(static_cast<PanelState>(entry.value));
    }
    const int disabled = engine::Preferences::GetInt(kSavePersistencePref, 0);
    mSavePersistenceDisabledInPrefs = disabled != 0;
    if (disabled != 0) mSavePersistenceEnabled = false;
}

void PlatformDebug::SetState(PlatformDebugState state) {
    if (state == mState) return;
    mState = state;
    if (const Handle<GUIRoot> root = GUIRoot::Instance()) root->SetDebugInputBlocking(state != PanelState::Hidden);
}

int PlatformDebug::GetCurrentLiveEventPeriod() const {
    if (m_liveEventPeriodIndex < 0 || m_liveEventPeriodIndex >= static_cast<int>(m_liveEventPeriods.size())) return 0;
    return m_liveEventPeriods[static_cast<size_t>(m_liveEventPeriodIndex)];
}

double PlatformDebug::GetSuperSharksSeasonMinutes() {
    int index = engine::Preferences::GetInt(kSuperSharkSeasonPref, 0);
    // A preference written by hand or by an older build may point outside the table.
    if (index < 0 || index >= static_cast<int>(mSuperSharksSeasonMinutes.size())) index = 0;
    return mSuperSharksSeasonMinutes[static_cast<size_t>(index)];
}

int PlatformDebug::GetDailyRewardInterval() {
    if (mDailyRewardTabIndex < 0) mDailyRewardTabIndex = engine::Preferences::GetInt(kDailyRewardTabPref, 0);
    // A preference written by hand or by an older build may point outside the table.
    if (mDailyRewardTabIndex < 0 || mDailyRewardTabIndex >= static_cast<int>(mDailyRewardTab.size())) {
        mDailyRewardTabIndex = 0;
    }
    return mDailyRewardTab[static_cast<size_t>(mDailyRewardTabIndex)];
}

std::string PlatformDebug::GridLabel(PlatformDebugState state) {
    if (state == PanelState::Hidden) return "Close\n";
    std::string label = EnumName(state);
    for (char& c : label) {
        if (c == '_') c = '\n';
    }
    if (label.find('\n') == std::string::npos) label += '\n';
    return label;
}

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
    if (!engine::DeveloperConsole::IsPlaced() || engine::DeveloperConsole::IsVisible()) return;
    ReadGamepad();
    InitStyles();
    SimpleConsole::Instance()->debugActive = mState == PanelState::ShowingOptionsList || mState == PanelState::LOG;
    if (!DrawsNoBox(mState)) {
        Gui::Box(Rect(0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())));
    }
    switch (mState) {
        case PanelState::Hidden: DrawHidden(); break;
        case PanelState::ShowingOptionsList: DrawOptionsList(); break;
        case PanelState::LOG:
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

void PlatformDebug::ReadGamepad() {
    const Handle<InputManager> input = InputManager::Instance();
    if (!input || !input->HasJoypadConnected()) return;
    const bool l1 = input->IsButtonL1Pressed();
    if (l1 != mLastJoyButtL1) {
        mLastJoyButtL1 = l1;
        if (l1) SetState(mState == PanelState::Hidden ? PanelState::ShowingOptionsList : PanelState::Hidden);
    }
    const bool r1 = input->IsUltraSkill();
    if (r1 != mLastJoyButtR1) {
        mLastJoyButtR1 = r1;
        if (r1 && mState != PanelState::Hidden) {
            const int next = static_cast<int>(mState) + 1;
            SetState(next >= kStateCount ? PanelState::Hidden : static_cast<PanelState>(next));
        }
    }
}

void PlatformDebug::InitStyles() {
    if (mGUIInitDone) return;
    mGUIInitDone = true;
    const Gui::Skin& skin = Gui::GetSkin();
    mLabelStyle = skin.label;
    mButtonStyle = skin.button;
    mWindowScale = engine::Screen::Dpi() / 100.0f;
    const int fontSize = static_cast<int>(mWindowScale * 10);
    for (Gui::Style* style : {&mLabelStyle, &mButtonStyle}) {
        style->fontSize = fontSize;
        style->textColor = kWhite;
    }
    mLineHeight = 1.25f * Gui::CalcHeight("A", 100, mLabelStyle);
    mWindowHeight = static_cast<int>(static_cast<float>(engine::Screen::Height()) * 0.8f);
}

void PlatformDebug::DrawHidden() {
    const int lineHeight = static_cast<int>(mLineHeight);
    const int leftMargin = PlatformUtils::GetMarginOffsets_LeftRightTopBottom()[0];
    const Rect area(0, static_cast<float>(engine::Screen::Height() - lineHeight),
                    static_cast<float>(leftMargin + static_cast<int>(mLineHeight * 1.2f)),
                    static_cast<float>(lineHeight));
    Gui::BeginArea(area);
    Gui::Style style = mButtonStyle;
    style.fixedHeight = mLineHeight;
    const bool pressed = Gui::Button(mSavePersistenceEnabled ? "O" : "<color=#ff0000>O</color>", style);
    Gui::EndArea();
    if (pressed) SetState(PanelState::ShowingOptionsList);
}

void PlatformDebug::DrawOptionsList() {
    const int perRow = (kStateCount + 2) / 3;
    int count = 0;
    for (const PanelState state : GridStates()) {
        if (count > 0 && count % perRow != 0) Gui::SameLine();
        ++count;
        Gui::SetTint(state == PanelState::Hidden ? kRed : kWhite);
        if (Gui::Button(GridLabel(state), mButtonStyle)) SetState(state);
    }
    Gui::SetTint(kWhite);
    SimpleConsole::Instance()->OnGUI(mLineHeight * kConsoleOffsetLines);
}

void PlatformDebug::DrawPageFrame() {
    Gui::Style header = mButtonStyle;
    header.fixedHeight = mLineHeight;
    if (Gui::Button("CLOSE", header)) SetState(PanelState::Hidden);
    Gui::SameLine();
    if (Gui::Button("LEFT", header)) m_scrollPos.x -= kScrollStep;
    Gui::SameLine();
    if (Gui::Button("UP", header)) m_scrollPos.y -= kScrollStep;
    Gui::SameLine();
    if (Gui::Button("DOWN", header)) m_scrollPos.y += kScrollStep;
    Gui::SameLine();
    if (Gui::Button("RIGHT", header)) m_scrollPos.x += kScrollStep;
    Gui::SameLine();
    if (Gui::Button("BACK", header)) SetState(PanelState::ShowingOptionsList);

    Gui::Skin& skin = Gui::GetSkin();
    skin.verticalScrollbar.fixedWidth = 1;
    skin.horizontalScrollbar.fixedHeight = 1;

    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height()) - mLineHeight;
    const Rect view(0, mLineHeight, width, height);
    // The pages lay themselves out as they draw, so their extent is unknown in advance: the view offers room for the
    // longest of them.
    m_scrollPos = Gui::BeginScrollView(view, m_scrollPos, Rect(0, 0, width * kPageWidths, height * kPageHeights));
    DrawPage();
    Gui::EndScrollView();
}

void PlatformDebug::DrawPage() {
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

void PlatformDebug::OpenLogSearch() {
    // Without the debug layer the state stays on its empty page.
    const Handle<DebugLayer> layer = DebugLayer::Instance();
    if (!Gui::IsRepaint() || !layer) return;
    MorvaneDebugPanel::MDebugPanel::Show(layer->GetTransform(), false);
    MorvaneDebugPanel::MDebugPanel::SetSearchFilter("Logs");
    SetState(PanelState::Hidden);
}

void PlatformDebug::ToggleIngameDebugLayer() {
    if (const Handle<DebugLayer> layer = DebugLayer::Instance()) layer->ShowIngameDebug();
}

// The ad console

void PlatformDebug::LogInAdConsole(std::string_view text) {
    const int fitting = mLineHeight > 0 ? static_cast<int>(static_cast<float>(mWindowHeight) / mLineHeight) - 3 : -3;
    std::vector<std::string> lines = engine::Text::Split(adConsoleBufer, '\n');
    if (static_cast<int>(lines.size()) > fitting) {
        const size_t keep = static_cast<size_t>(std::max(fitting, 0));
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(keep));
        adConsoleBufer = engine::Text::Join("\n", lines);
    }
    adConsoleBufer += '\n';
    adConsoleBufer += text;
}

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
    m_lastAdIsWaittingResponse = false;
    LogInAdConsole("-> result: " + EnumName(result.Type) + " / Message: " + result.Message);
}

void PlatformDebug::LogInAdConsole(AdLocationName locationName) {
    if (const AdLocation* location = VideoAdsManager::Instance()->GetAdLocation(locationName)) {
        LogInAdConsole(EnumName(location->Name) + ": timeOut: " + std::to_string(location->Timeout));
    } else {
        LogInAdConsole(EnumName(locationName) + ": not found in the config!");
    }
}

// The pages, each drawn inside the page frame.

void PlatformDebug::DrawGameProgress() {
    // The game under the panel keeps its touches while the progress shows.
    if (const Handle<GUIRoot> root = GUIRoot::Instance()) root->SetDebugInputBlocking(false);
    const float width = static_cast<float>(engine::Screen::Width());
    const float line = mLabelStyle.LineHeight() + mLabelStyle.padding.Vertical() + mLabelStyle.margin.Vertical();
    const auto column = [&](const Rect& block, float x, float columnWidth, const std::vector<std::string>& labels) {
        float y = block.y;
        for (const std::string& text : labels) {
            Gui::Label(Rect(block.x + x, y, columnWidth, line), text, mLabelStyle);
            y += line;
        }
    };
    const auto number = [](int64_t value) { return ToText(value, "N0", engine::Culture::Invariant()); };

    const std::vector<std::string> play{
        Concat("GamePlay LOOPs (Started): ", TarvoAnalytics::m_GameLoopCount),
        Concat("GamePlay LOOPs (Completed): ", TarvoAnalytics::m_GameLoopDone),
        Concat("GamePlay TIME spent: ", TarvoAnalytics::m_TimeSpentInGame, "s (",
               Util::TimeLeftToString(TarvoAnalytics::m_TimeSpentInGame), ")"),
        Concat("GamePlay HI-SCORE: ", number(Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore))),
    };
    const std::vector<std::string> standing{
        Concat("maxShark PROGRESSION: ", TarvoAnalytics::GetMaxSharkProgression()),
        Concat("CloudSave-Progress: ", TarvoAnalytics::CalculateGameProgress()),
        Concat("Player is: ", GameProgress::IAP_IsPayer() ? "(PAYER)" : "(NON-Payer)"),
    };
    const Rect first =
        Gui::LayoutRect(line * static_cast<float>(std::max(play.size(), standing.size())), Gui::Style::None());
    column(first, 0, width / 2, play);
    column(first, width / 2, width / 2, standing);

    const SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    std::vector<std::string> basic;
    for (const SharkType type : SharkStats::basicTypes()) {
        const SharkProgress& progress = sharks.GetStats(type)->m_progress;
        std::string state;
        if (progress.buyLocked) {
            state = Concat(colorRed, "locked", colorEnd);
        } else if (progress.playLocked) {
            state = Concat(colorYellow, "un-locked", colorEnd);
        } else {
            state = Concat(colorGreen, "Level: ", colorEnd, progress.sizeLevel, " (",
                           static_cast<int>(progress.currentLevelGrowth * 100), "%) [bite:", progress.biteLevel,
                           " spd:", progress.speedLevel, " bost:", progress.boostLevel, "]");
        }
        basic.push_back(Concat(EnumName(type), ": ", state));
    }
    std::vector<std::string> novelty;
    for (const SharkType type : SharkStats::noveltyTypes()) {
        if (!ShowsSharkInDebug(type)) continue;
        const Ref<SharkStats::Stats> stats = sharks.GetStats(type);
        const SharkProgress& progress = stats->m_progress;
        std::string state = progress.buyLocked    ? Concat(colorRed, "locked", colorEnd)
                            : progress.playLocked ? Concat(colorYellow, "un-locked", colorEnd)
                                                  : Concat(colorGreen, "bought", colorEnd);
        novelty.push_back(
            Concat(EnumName(type), ": ", state, " (score: ", number(stats->UnlockSpecialSharkAtScore()), ")"));
    }
    const Rect second =
        Gui::LayoutRect(line * static_cast<float>(std::max(basic.size(), novelty.size())), Gui::Style::None());
    column(second, 0, width * 0.55f, basic);
    column(second, width * 0.55f, width * 0.55f, novelty);
}
void PlatformDebug::DrawGameServer() {
    TarvoServer* server = TarvoServer::Instance();
    Gui::Label(Concat("Is Logged: ", TrueOrFalse(server->IsLogged())), mButtonStyle);
    // Authenticating this way is disabled in this edition: the press fails, and the next pass draws the page again.
    if (Gui::Button("AUTH", mButtonStyle))
        server->Auth([](TarvoServer::ServerError, Ref<TarvoServer::CloudSaveCredentials>) {}, false);
    Gui::Label(Concat("Tarvo-ID: ", server->GetUserID()), mButtonStyle);
    if (Gui::Button("LOGOUT", mButtonStyle)) server->Logout();
}
void PlatformDebug::DrawRateMeInfo() {
    using Rules = GameInterstitialManager;
    Gui::Label(Concat("RateMinSurvivalTimeOfLastGame: ", Rules::m_rateMinSurvivalTimeOfLastGame));
    Gui::Label(Concat("RateMinDaysPlayed: ", Rules::m_rateMinDaysPlayed));
    Gui::Label(Concat("RateMinGameLoops: ", Rules::m_rateMinGameLoops));
    Gui::Label(Concat("RateMinSharkProgression: ", Rules::m_rateMinSharkProgression));
    Gui::Label(Concat("RateOnlyAfterHighScore: ", TrueOrFalse(Rules::m_rateOnlyAfterHighScore)));
    Gui::Label(Concat("RateNotAtGrinding: ", TrueOrFalse(Rules::m_rateNotAtGrinding)));
    Gui::Label(Concat("DaysSinceLastUpdate: ", Rules::m_daysSinceLastUpdateThreshold));
    Gui::Label(Concat("GameLoopsSinceLastUpdate: ", Rules::m_gameLoopsSinceLastUpdateThreshold));
    Gui::Label(Concat("RateMinGameLoopsToReask: ", Rules::m_rateMinGameLoopsToReask));
}

void PlatformDebug::DrawGameObjects() {
    // The game under the panel keeps its touches while the counts show.
    if (const Handle<GUIRoot> root = GUIRoot::Instance()) root->SetDebugInputBlocking(false);
    int total = 0;
    for (const auto& [scene, count] : _result) {
        Gui::Label(Concat(scene ? scene->Name() : std::string("(unloaded)"), ": ", count));
        total += count;
    }
    Gui::Label(Concat("Total: ", total));
    if (!Gui::IsRepaint()) return;
    if (_calculate->Completed()) {
        _result = _calculate->Result();
        _calculate->Reset();
    } else {
        _calculate->Tick();
    }
}
void PlatformDebug::DrawLiveEvents() {
    Tarvo::LiveEventsManager* manager = Tarvo::LiveEventsManager::Instance();
    Gui::Label(Concat("Current State: ", EnumName(manager->GetState())), mButtonStyle);
    if (Gui::Button(Concat("Add FAKE users in Leaderboard : ", mLiveEventsLeaderboardFakeUsers ? "YES" : "NO"),
                    mButtonStyle)) {
        mLiveEventsLeaderboardFakeUsers = !mLiveEventsLeaderboardFakeUsers;
    }
    if (Gui::Button("Download LiveEvents", mButtonStyle)) manager->RequestLiveEvents();
    if (Gui::Button("Populate LiveEvents", mButtonStyle)) manager->PopulateWithCachedOrDownloadedLiveEvents();
    if (Gui::Button("Post SCORE", mButtonStyle)) manager->PostAllDirtyScores([](bool) {}, true);
    if (Gui::Button("Request Leaderboards", mButtonStyle)) manager->OpenLeaderboardsPopup(true, nullptr);
    if (Gui::Button("Request Rewards", mButtonStyle)) manager->CheckForLiveEventRewardPopup();
    manager->OnGUI();
}
std::map<std::string, bool> PlatformDebug::CalculateAchievementsCompleted() {
    std::map<std::string, bool> completed;
    if (!Rozu::_Instance || !Rozu::_Instance->_MissionAchievementsManager) return completed;
    const MissionAchievementsManager& missions = *Rozu::_Instance->_MissionAchievementsManager;
    for (const SharkType type : SharkStats::basicTypes()) {
        const int value = static_cast<int>(type);
        if (value >= 6 && value != 9) continue;
        if (value < 0 || static_cast<size_t>(value) >= missions.newMissions.size()) continue;
        for (const Handle<NewMission>& mission : missions.newMissions[static_cast<size_t>(value)]) {
            if (mission) completed[mission->Name] = mission->Status() == MissionStatus::eCompleted;
        }
    }
    return completed;
}

std::string PlatformDebug::AdaptAchivementNameToFitInAButton(std::string_view name) {
    std::string text = engine::Text::Replace(engine::Text::Replace(name, "MS_", ""), "_NAME", "");
    const size_t last = text.rfind('_');
    if (last != std::string::npos && text.size() >= 2 && last == text.size() - 2) text[last] = ' ';
    for (char& c : text) {
        if (c == '_') c = '\n';
    }
    text = engine::Text::ToLower(text);
    if (text.find('\n') == std::string::npos) text += '\n';
    return text;
}

void PlatformDebug::DrawAchievements() {
    const Ref<SocialPlatform> platform = SocialPlatform::InstanceForFeatures();
    if (Gui::Button("Show\nAchievements", mButtonStyle) && platform) platform->ShowAchievements();
    Gui::SameLine();
    if (Gui::Button("UPDATE\nStates", mButtonStyle)) {
        if (platform) {
            platform->ObtainAchievementsStatus({kNoOwner, [](SocialPlatform::AchievementsStatus status) {
                                                    if (status && !status->empty())
                                                        mAchievementsStatus_social = *status;
                                                }});
        }
        mAchievementsStatus_ingame = CalculateAchievementsCompleted();
    }
    Gui::SameLine();
    if (Gui::Button(Concat("FLUSH '", mPendingAchievementsToFLush, "'\nAchievements"), mButtonStyle)) {
        mPendingAchievementsToFLush = 0;
        SocialFeatures::Achievements_FlushAll();
    }

    constexpr int kPerRow = 9;
    int count = 0;
    for (const std::string& id : SocialPlatform_Debug::mAchievementsIds()) {
        if (count++ % kPerRow != 0) Gui::SameLine();
        const auto social = mAchievementsStatus_social.find(id);
        const auto ingame = mAchievementsStatus_ingame.find(id);
        const bool onPlatform = social != mAchievementsStatus_social.end() && social->second;
        const bool inGame = ingame != mAchievementsStatus_ingame.end() && ingame->second;
        std::string_view color;
        if (onPlatform && inGame) {
            color = colorGreen;
        } else if (inGame) {
            color = colorYellow;
        } else if (onPlatform) {
            color = colorRed;
        } else if (SocialFeatures::DEV_IsPendingToFlush(id)) {
            color = colorBlue;
        }
        const std::string label = AdaptAchivementNameToFitInAButton(id);
        if (Gui::Button(color.empty() ? label : Concat(color, label, colorEnd), mButtonStyle)) {
            ++mPendingAchievementsToFLush;
            SocialFeatures::Achievements_SetAsCompleted(id);
        }
    }
}
void PlatformDebug::DrawCollectables() {
    if (!Rozu::_Instance || !Rozu::_Instance->_CollectablesManager) return;
    CollectablesManager& manager = *Rozu::_Instance->_CollectablesManager;
    const DateTime now = DateTime::Now();
    const auto wholeSeconds = [](TimeSpan span) { return static_cast<int>(std::trunc(span.TotalSeconds())); };
    for (const Ref<Collectable>& collectable : manager.AllCollectables()) {
        const Collectable::DebugStruct record = collectable->GetDebugData();
        if (record.collectable.empty()) {
            Gui::Label("No Collectables active!");
            continue;
        }
        Gui::Label(Concat("CollectableName: ", collectable->m_name));
        const int sinceStart = wholeSeconds(now - record.startTime);
        Gui::Label(Concat(sinceStart < 0 ? "Will Start at: " : "Running since: ", record.startTime.ToString("d"), " ",
                          MyUtils::secondsToReadable(std::abs(sinceStart))));
        const int untilExpiry = wholeSeconds(record.expireTime - now);
        Gui::Label(Concat(untilExpiry < 0 ? "Expired since: " : "Running until: ", record.expireTime.ToString("d"), " ",
                          MyUtils::secondsToReadable(std::abs(untilExpiry))));
        Gui::Label(
            Concat("Total Duration: ", MyUtils::secondsToReadable(wholeSeconds(record.expireTime - record.startTime))));
        Gui::Label(Concat("Interval steps: ", MyUtils::secondsToReadable(record.intervalSeconds)));
        for (size_t index = 0; index < collectable->m_itemsList.size(); ++index) {
            const Collectable::Item& item = collectable->m_itemsList[index];
            std::string status;
            if (manager.IsCollectableItemCollected(collectable->m_name, item.sku)) {
                status = "COLLECTED!";
            } else if (manager.IsCollectableItemReadyToBeSpawned(collectable->m_name, item.sku)) {
                status = "ready TO BE collected!";
            } else {
                const int wait =
                    wholeSeconds(record.startTime - now) + static_cast<int>(index) * record.intervalSeconds;
                status = wait < 0 ? std::string("ready BUT waitting previous collect!")
                                  : Concat("ready AT ", MyUtils::secondsToReadable(wait));
            }
            Gui::Label(Concat("#", index + 1, ": ", item.sku, ": ", status));
        }
        if (Gui::Button("Collect next item") && record.itemsCollected >= 0 &&
            record.itemsCollected < static_cast<int>(collectable->m_itemsList.size())) {
            manager.OnCollectableCollected(collectable->m_itemsList[static_cast<size_t>(record.itemsCollected)].type);
        }
        Gui::SameLine();
        if (Gui::Button("RESET current")) manager.ResetAllCollectables(true);
        Gui::SameLine();
        if (Gui::Button("RESET ALL")) manager.ResetAllCollectables(false);
    }
}
void PlatformDebug::DrawSuperSharks() {
    ReduvIvudirodManager* invaders = ReduvIvudirodManager::Instance();
    CustomGUI::Splitter(kSplitterYellow, 3);

    if (mSuperSharksSeason < 0) mSuperSharksSeason = engine::Preferences::GetInt(kSuperSharkSeasonPref, 0);
    const int seasons = static_cast<int>(mSuperSharksSeasonMinutes.size());
    // A preference written by hand or by an older build may point outside the table.
    if (mSuperSharksSeason < 0 || mSuperSharksSeason >= seasons) mSuperSharksSeason = 0;
    const auto season = static_cast<ESuperSharksSeason>(mSuperSharksSeason);
    if (Gui::Button(Concat(season == ESuperSharksSeason::WEEKLY ? colorGreen : colorRed, "Season: ", EnumName(season),
                           colorEnd),
                    mButtonStyle)) {
        mSuperSharksSeason = (mSuperSharksSeason + 1) % seasons;
        engine::Preferences::SetInt(kSuperSharkSeasonPref, mSuperSharksSeason);
        invaders->DEV_ResetSeason();
    }
    Gui::SameLine();
    Gui::Button(Concat("Season Time Left: ", MyUtils::secondsToReadable(invaders->GetSeasonSecondsLeft())),
                mButtonStyle);
    CustomGUI::Splitter(kSplitterYellow, 3);

    for (const Ref<Invader>& shark : invaders->SuperSharks()) {
        const engine::Vector3 at = shark->mSpawner ? shark->mSpawner->GetTransform()->Position() : engine::Vector3();
        Gui::Button(
            Concat(shark->mDefIndex == invaders->DEV_GetNemesisDef() ? colorGreen : colorWhite, "Spawn #",
                   shark->mPosIndex, " (", static_cast<int>(at.x), ",", static_cast<int>(at.y), "): profile(",
                   shark->mDefIndex, ") ", EnumName(shark->mSharkType), " (", EnumName(shark->mAI), ")", colorEnd),
            mButtonStyle);
        Gui::SameLine();
        if (Gui::Button(Concat("User WINS: ", shark->mUserWins), mButtonStyle))
            invaders->OnGamePlay_SuperSharkLose(shark);
        Gui::SameLine();
        if (Gui::Button(Concat("User LOSE: ", shark->mUserLose), mButtonStyle))
            invaders->OnGamePlay_SuperSharkWins(shark);
    }
    CustomGUI::Splitter(kSplitterYellow, 3);

    const std::vector<Ref<ReduvIvudirodManager::Mission>>& missions = invaders->GetMissions();
    for (size_t index = 0; index < missions.size(); ++index) {
        const Ref<ReduvIvudirodManager::Mission>& mission = missions[index];
        Gui::Button(Concat("Mission #: ", index), mButtonStyle);
        Gui::SameLine();
        if (Gui::Button(Concat(mission->mStep, " / ", mission->mTotalSteps), mButtonStyle)) {
            invaders->DEV_MissionStepUp(static_cast<int>(index));
        }
        Gui::SameLine();
        Gui::Button(Concat("Challenge: ", EnumName(mission->mChallenge)), mButtonStyle);
    }
    CustomGUI::Splitter(kSplitterYellow, 3);
}
void PlatformDebug::DrawBattlePass() {
    const Ref<BattlePassEvent> event = BattlePassManager::Instance()->GetCurrentEvent();
    if (!event) return;
    Gui::Label(Concat("Sku: ", event->m_sku));
    Gui::Label(Concat("StartDate: ", event->m_startDate.ToString()));
    Gui::Label(Concat("EndDate: ", event->m_endDate.ToString()));
    Gui::Label(Concat("Items to collect per inverval: ", event->m_tokensToCollectPerInterval));
    Gui::Label(Concat("Max storage: ", event->m_maxTokensStorage));
    Gui::Label(Concat("Current storage: ", event->GetCurrentTokensAvailable()));
    Gui::Label(Concat("Next Token in: ", event->GetTimeIntervalLeftToGetToken()));
    Gui::Label(Concat("Items Collected: ", event->m_totalTokensCollected, "/", event->m_tokensPerLevel));

    if (Gui::Button("Add Token to Storage") && event->m_tokensAvailable < event->m_maxTokensStorage) {
        ++event->m_tokensAvailable;
    }
    Gui::SameLine();
    if (Gui::Button("Remove Toke From Storage") && event->m_tokensAvailable > 0) --event->m_tokensAvailable;
    Gui::SameLine();
    if (Gui::Button("Collect Token")) {
        if (event->GetCurrentTokensAvailable() < 1) {
            engine::Log::Error("QC!! You don't have enough token. Add them to storage.");
        } else {
            event->CollectableCollected(false);
        }
    }
    Gui::SameLine();
    if (Gui::Button("Reset Collected Parts")) {
        event->m_tokensAvailable = 0;
        event->m_newTokensSince = DateTime::Now();
    }
    Gui::SameLine();
    if (Gui::Button("Reset All")) {
        event->CheatResetAll();
        if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance()) {
            for (const SharkType type : SharkStats::basicTypes()) {
                if (const Handle<Menu_Shark> shark = carousel->GetMenuShark(type)) shark->AttachAccessories();
            }
        }
        event->m_premiumBattlePassBought = false;
        event->m_fastPassBought = false;
        Rozu::SaveGame();
    }

    for (int tokens = 10; tokens <= 80; tokens += 10) {
        if (tokens > 10) Gui::SameLine();
        if (!Gui::Button(Concat("Collect ", tokens, " Tokens"))) continue;
        for (int step = 0; step < tokens; ++step) {
            ++event->m_tokensAvailable;
            event->CollectableCollected(true);
        }
    }

    Gui::Style wide = Gui::GetSkin().button;
    wide.fixedWidth = 250;
    if (Gui::Button("Buy BP", wide)) BattlePassManager::Instance()->CheatBuyBattlePass(false);
    Gui::SameLine();
    if (Gui::Button("Buy Fast BP", wide)) BattlePassManager::Instance()->CheatBuyBattlePass(true);
}
void PlatformDebug::DrawGacha() {
    GachaManager* gacha = GachaManager::Instance();
    if (!gacha->Enabled) return;
    mButtonStyle.textColor = m_gachaSelected == 0 ? kSplitterYellow : kWhite;
    if (Gui::Button("None", mButtonStyle)) {
        m_cheatGachaReward = nullptr;
        m_gachaSelected = 0;
    }
    for (size_t index = 0; index < gacha->m_rewards.size(); ++index) {
        const Ref<GachaManager::Reward>& reward = gacha->m_rewards[index];
        const int position = static_cast<int>(index) + 1;
        mButtonStyle.textColor = m_gachaSelected == position ? kSplitterYellow : kWhite;
        const bool counted = reward->m_sku == "Coins" || reward->m_sku == "Gems";
        Gui::SameLine();
        if (Gui::Button(counted ? Concat(reward->m_sku, " X ", reward->m_amount) : reward->m_sku, mButtonStyle)) {
            m_gachaSelected = position;
            m_cheatGachaReward = reward;
        }
    }
}
void PlatformDebug::DrawSharkDiscount() {
    SharkDiscountsManager* discounts = SharkDiscountsManager::Instance();
    const bool newUserMode = discounts->DEV_IsRunningInNewUserMode();
    const std::string_view modeColor = mSharkDiscountNewUserOnly == newUserMode ? colorGreen : colorRed;
    if (Gui::Button(Concat(modeColor, mSharkDiscountNewUserOnly ? "New Users ONLY" : "ALL USERS", colorEnd),
                    mButtonStyle)) {
        mSharkDiscountNewUserOnly = !mSharkDiscountNewUserOnly;
    }
    Gui::SameLine();
    if (Gui::Button(Concat("Prio: ", mSharkDiscountPrio), mButtonStyle))
        mSharkDiscountPrio = StepPriorityDown(mSharkDiscountPrio);
    Gui::SameLine();
    Gui::Label("Duration:", mLabelStyle);
    const int timers = static_cast<int>(mSharkDiscountTimers.size());
    if (mSharkDiscountTimersIntex < 0 || mSharkDiscountTimersIntex >= timers) mSharkDiscountTimersIntex = 0;
    Gui::SameLine();
    if (Gui::Button(" <<< ", mButtonStyle))
        mSharkDiscountTimersIntex = (mSharkDiscountTimersIntex + timers - 1) % timers;
    const int duration = mSharkDiscountTimers[static_cast<size_t>(mSharkDiscountTimersIntex)];
    Gui::SameLine();
    Gui::Button(mSharkDiscountTimersIntex == 0 ? std::string("(UN)LOCK") : Util::TimeLeftToString(duration),
                mButtonStyle);
    Gui::SameLine();
    if (Gui::Button(" >>> ", mButtonStyle)) mSharkDiscountTimersIntex = (mSharkDiscountTimersIntex + 1) % timers;
    Gui::Label("-------------------------------");

    std::vector<SharkType> evolved;
    for (const engine::EnumInfo::Entry& entry : DescribeEnum(SharkType{}).Entries()) {
        const auto type = static_cast<SharkType>(entry.value);
        if (SharkStats::IsPlayable(type) && SharkStats::IsEvolvedShark(type)) evolved.push_back(type);
    }
    for (const std::vector<SharkType>* group : {&SharkStats::basicTypes(), &SharkStats::noveltyTypes(),
                                                static_cast<const std::vector<SharkType>*>(&evolved)}) {
        int shown = 0;
        for (const SharkType type : *group) {
            if (!ShowsSharkInDebug(type)) continue;
            if (shown > 0) Gui::SameLine();
            DrawSharkDiscountButton(type, duration);
            if (++shown == 8 && group == &SharkStats::basicTypes()) {
                Gui::Label("--------------------------------------------");
                shown = 0;
            }
        }
        Gui::Label("-------------------------------");
    }

    for (const std::vector<Ref<SharkDiscount>>* table :
         {&discounts->DEV_GetAllCommonSharkDiscounts(), &discounts->DEV_GetAllNewUserSharkDiscounts()}) {
        for (const Ref<SharkDiscount>& discount : *table) {
            Gui::Label(discount->eventID.value_or(""), mButtonStyle);
            Gui::SameLine();
            const std::string_view nameColor =
                discount->sharkType == discounts->DEV_GetLastDiscoundFound() ? colorYellow : colorWhite;
            Gui::Label(Concat(nameColor, EnumName(discount->sharkType), colorEnd), mButtonStyle);
            Gui::SameLine();
            Gui::Label(Concat("PRI: ", discount->priority), mButtonStyle);
            Gui::SameLine();
            Gui::Label(Concat(discount->newUserOnly == newUserMode ? colorGreen : colorRed,
                              discount->newUserOnly ? "NewUsersONLY" : "ALL USERS", colorEnd),
                       mButtonStyle);
            Gui::SameLine();
            const int left = discount->GetSecondsLeft();
            Gui::Label(left < 1 ? std::string("over") : Util::TimeLeftToString(left), mButtonStyle);
        }
    }
}

void PlatformDebug::DrawSharkDiscountButton(SharkType type, int duration) {
    SharkDiscountsManager* discounts = SharkDiscountsManager::Instance();
    const Ref<SharkStats::Stats> stats = Rozu::_Instance->_SharkStats->GetStats(type);
    SharkProgress& progress = stats->m_progress;
    const Ref<SharkDiscount> discount = discounts->DEV_GetSharkDiscount(type);
    std::string_view color = colorRed;
    if (progress.buyLocked) {
        color = discount ? colorGreen : colorWhite;
    } else if (progress.playLocked) {
        color = colorGreen;
    }
    std::string text = Concat(color, EnumName(type), colorEnd);
    if (discount) {
        if (discount->coinsDiscount > 0 || discount->gemsDiscount > 0) {
            const int left = discount->GetSecondsLeft();
            text += Concat("\n", left < 1 ? std::string("last-TRY") : Util::TimeLeftToString(left));
            if (discount->notificationPopupAccepted) {
                text += "\nPopup ACCEPTED";
            } else if (discount->notificationPopupShown) {
                text += "\nPopup SHOWN";
            }
        } else {
            text += Concat("\n", colorRed, "EXPIRED", colorEnd);
        }
    }
    if (!Gui::Button(text, mButtonStyle)) return;
    if (discount) {
        if (discount->notificationPopupAccepted) {
            discount->notificationPopupAccepted = false;
        } else if (discount->notificationPopupShown) {
            discount->notificationPopupShown = false;
        } else {
            discounts->DEV_RemoveSharkDiscount(type);
        }
    } else if (duration == -1) {
        if (progress.playLocked) progress.buyLocked = !progress.buyLocked;
    } else {
        const std::string eventId = Concat(mSharkDiscountNewUserOnly ? "newUser-" : "allUsers-", EnumName(type));
        discounts->AddSharkDiscount(type, DateTime::Now().AddSeconds(duration), eventId, -1, -1, mSharkDiscountPrio,
                                    mSharkDiscountNewUserOnly, 0.1f, 0.2f, false, true);
        discounts->DEV_ResetNotifications(eventId);
    }
}
void PlatformDebug::DrawPopups() {
    if (Gui::Button("HIDE\nSHOW", mButtonStyle)) mDrawPopupList = !mDrawPopupList;
    if (!mDrawPopupList) return;
    int count = 0;
    for (const engine::EnumInfo::Entry& entry : DescribeEnum(EPopupType{}).Entries()) {
        if (count++ % 2 != 0) Gui::SameLine();
        if (!Gui::Button(entry.name, mButtonStyle)) continue;
        if (mOpenedPopup) mOpenedPopup->Close(ECloseAction::PopupXButton);
        mOpenedPopup = nullptr;
        mOpenedPopup = PopupManager::Instance()->OpenPopup(
            static_cast<EPopupType>(entry.value), {kNoOwner, [this](ECloseAction) { mOpenedPopup = nullptr; }});
    }
}
