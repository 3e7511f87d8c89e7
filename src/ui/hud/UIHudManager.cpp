/*
 * Connects the run to its HUD: it finds the view and its companions, fills them from the shark's
 * saved figures, then keeps clocks, level and gold rush up to date and turns buttons into a map, a
 * pause or a missions popup. Awake gathers the parts that Start relies on. After that Update does
 * the polling, while SetGrowth and the area listener bring in changes from outside. The steps
 * share the current level, the flash timer and AppWasPaused, which asks for a pause to be opened.
 */
#include "ui/hud/UIHudManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/popups/Popup_MissionsView.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVUIHud.h"
#include "run/abilities/AbilityControl.h"
#include "run/areas/AreaListeners.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/EdibleVisualiser.h"
#include "run/input/InputManager.h"
#include "run/input/MobileInput.h"
#include "run/map/MapManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "services/device/PlatformUtils.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudAbility.h"
#include "ui/hud/UIHudReduvIvudirod.h"
#include "ui/widgets/UICurrency.h"
#include "ui/widgets/UIFillBar.h"

namespace {

constexpr float kBottomInset = 60;
constexpr float kRecordingDrop = 110;
constexpr float kClockPeriod = 1;  // seconds
constexpr Vector3 kMoonRushScaleBase{2.01f, 2, 2};

const Ref<SharkStats>& Catalogue() { return Rozu::_Instance->_SharkStats; }

std::string TextOf(std::string_view key) { return Localization::instance()->Get(key); }

/// A run armed for the invaders' season, and no yearly event's, which keeps them away.
bool IsInvadersRun() {
    return ReduvIvudirodManager::Instance()->mSeasonActiveInCurrentRun &&
           !GameEventsManagersController::Instance()->IsPlayingGameEvent;
}

}  // namespace

REGISTER(UIHudManager) {
    FIELD(m_moonRushEffect);
    FIELD(m_saveMe);
    FIELD(m_edibleVisualiserTemplate);
    FIELD(m_missionVisualiserTemplate);
    FIELD(m_superMissionVisualiserTemplate);
    FIELD(m_superMissionVisualiserGoldTemplate);
    FIELD(m_abilityPortal);
    FIELD(m_abilityAtomicBreath);
    FIELD(m_abilityVoidMouth);
    FIELD(m_abilityWhipOfChaos);
    FIELD(m_abilityHeartBeat);
    FIELD(m_abilityDefault);
    MESSAGE(PauseGame);
    MESSAGE(OnMapButtonClicked);
    MESSAGE(OnMissionsClicked);
}

void UIHudManager::Awake() {
    // Must come first, since it finds the view and the message panel used below.
    AwakeTarvo();
    const Handle<Transform> recording = m_hud->m_recording->GetTransform();
    recording->SetLocalPosition(recording->LocalPosition() - Vector3(0, kRecordingDrop, 0));
    // In a duel the clock is fed through this callback, which is why UpdateClocks leaves the label
    // alone then.
    if (QRV::PVPUIManager::isPVP) m_duelHud = QRVUIHud::createOnMenu(m_hud->m_time, {m_hud, &UIHud::SetTime});
    if (m_duelHud) {
        // Hidden until the HUD shows, so that the duel's clock counts the run and not its loading.
        m_duelHud->GetGameObject()->SetActive(mHudShown);
        // The opponent among the buttons, and the last seconds counted down in the middle while they are.
        m_screenMessage->KeepClearOf(RectTransform::Require(*m_duelHud->m_PvpRoot));
        m_screenMessage->KeepClearOf(RectTransform::Require(*m_duelHud->m_CoolDownObj));
    }
    GUIRoot::SetBottom(RectTransform::Require(*this), kBottomInset);
    AddSuperSharkKillIcon();
}

void UIHudManager::AwakeTarvo() {
    s_instance = this;
    // The parts may still be switched off at this point, so the searches include inactive objects.
    m_hud = GetComponentInChildren<UIHud>(Inactive::Include);
    m_credits = GetComponentInChildren<UICurrency>(Inactive::Include);
    m_screenMessage = GetComponentInChildren<::ScreenMessage>(Inactive::Include);
    m_uiSharkInvader = m_hud->GetComponentInChildren<UIHudReduvIvudirod>(Inactive::Include);
    m_mapManager = New<MapManager>();
    m_mobileInput = GetComponentInChildren<MobileInput>(Inactive::Include);
    m_hud->ShowRecordButton(false);
    m_moonRushEffect->SetActive(false);
    AppWasPaused = false;
    CurrencyManager::Instance()->HideUICurrency();
    if (PlatformUtils::HasMargins()) {
        // The two scales work against each other: a menu layer at 1, 1, 1 gives 1.01, 1, 1, and a
        // larger layer gives a smaller effect.
        m_moonRushEffect->GetTransform()->SetLocalScale(kMoonRushScaleBase - GUIRoot::Instance()->GetMenuLayerScale());
    }
    m_hud->ShowMissionsButton(false);
    // What stands at the top in the middle, where the texts that rise would run into it. The score blinks in a gold
    // rush, and keeps its room meanwhile.
    m_screenMessage->KeepClearOf(RectTransform::Require(*m_hud->m_score));
    m_screenMessage->KeepClearOf(RectTransform::Require(*m_hud->m_goldRush));
    m_screenMessage->KeepClearOf(RectTransform::Require(*m_hud->m_specialWorldTime), true);
}

// Swaps the counter's stock icon and amount for a prefab whose KilledText label takes over as
// txtKilled. The parts are looked up by name, so renaming them in the scene or the prefab breaks
// this.
void UIHudManager::AddSuperSharkKillIcon() {
    const Handle<GameObject> counter = Util::FindSubObject(m_hud->GetGameObject(), "SuperSharks");
    Util::FindSubObject(counter, "IconScore")->SetActive(false);
    Util::FindSubObject(counter, "ScoreAmount")->SetActive(false);
    const Handle<GameObject> icon =
        Instantiate(Resources::Load<GameObject>("prefabs/SuperSharkKillIcon"), counter->GetTransform());
    txtKilled = Util::FindSubObject<Label>(icon, "KilledText");
}

void UIHudManager::Start() {
    // May still be null; UpdateGoldRush asks again later.
    m_player = GameLogic::player();
    m_sharkType = Catalogue()->currentShark;
    const Ref<SharkStats::Stats> stats = Catalogue()->GetStats(m_sharkType);
    m_maxLevel = stats->maxNumLevels();

    SetHealthSize(Catalogue()->sharkHealth);
    SetBoostBarSize(0);
    ActivateShield(false);
    SetGold(Catalogue()->Currency);
    SetGems(Catalogue()->PremiumCurrency);
    m_level = stats->m_progress.sizeLevel;
    // Goes to the view directly: this class's own SetLevel would greet the saved level as a new
    // one, with OnLevelUp and a message.
    m_hud->SetLevel(m_level);
    // At the top level there is no further growth to show, so the bar is full.
    m_hud->SetLevelProgress(m_level < m_maxLevel ? stats->m_progress.currentLevelGrowth : 1);
    SetScore(0);
    SetSuperSharksKilled(0);
    // The invaders eaten are counted only in a run that they invade.
    Util::FindSubObject(m_hud->GetGameObject(), "SuperSharks")->SetActive(IsInvadersRun());
    // Zero hides the area clock until UpdateClocks finds a limit.
    m_hud->SetSpecialWorldtime(0);
    ShowMapButton(m_mapManager->CanShowMap());
    CreateVisualisers();

    ListenToArea({this, &UIHudManager::HandleCurrentAreaChanged});
    // Relies on m_sharkType and m_player, set above.
    m_currentHudAbility = GetCurrentAbility();
    if (m_currentHudAbility) m_currentHudAbility->GetGameObject()->SetActive(true);
    if (m_level == m_maxLevel) {
        m_screenMessage->ShowMessage(::ScreenMessage::EPresetStyle::InfoBlink, TextOf("IG_TEXTPULSE_MAXLEVEL"),
                                     m_screenMessage->m_maxLevelColor, m_screenMessage->m_defaultMaterial);
    }
}

void UIHudManager::CreateVisualisers() {
    const auto create = [](const Handle<GameObject>& source) {
        return Instantiate(source)->GetComponent<::EdibleVisualiser>();
    };
    m_edibleVisualiser = create(m_edibleVisualiserTemplate);
    m_missionVisualiser = create(m_missionVisualiserTemplate);
    m_superMissionVisualiser = create(m_superMissionVisualiserTemplate);
    m_superMissionVisualiserGold = create(m_superMissionVisualiserGoldTemplate);
}

void UIHudManager::HandleCurrentAreaChanged(Area area) {
    // The button needs both a usable map and one of these two areas; entering another area hides
    // it.
    ShowMapButton(m_mapManager->CanShowMap() && (area == Area::MainMap || area == Area::CrabCave));
}

// The shark's type is asked first, so the listed sharks get their own button without a look at
// HasUltimateAbility. Other sharks get the default button if they have an ultimate ability, and
// null otherwise. The default button takes its food threshold from the ability, or keeps its own
// when the ability object is not there.
Handle<UIHudAbility> UIHudManager::GetCurrentAbility() {
    switch (m_sharkType) {
        case SharkType::devada: return m_abilityPortal;
        case SharkType::sharkjira:
        case SharkType::sharkjiraEvolved: return m_abilityAtomicBreath;
        case SharkType::abysshark:
        case SharkType::abyssharkEvolved: return m_abilityVoidMouth;
        case SharkType::kraken: return m_abilityWhipOfChaos;
        case SharkType::luminite: return m_abilityHeartBeat;
        default: break;
    }
    if (!m_player || !m_player->HasUltimateAbility()) return nullptr;
    if (m_player->m_ultimateAbility) {
        m_abilityDefault->m_maxFoodNeeded = static_cast<float>(m_player->m_ultimateAbility->m_maxFoodNeededToActivate);
    }
    return m_abilityDefault;
}

void UIHudManager::SetGrowth(float growth) {
    if (m_level >= m_maxLevel) return;
    // The level is set before the progress, because the test below reads m_level: on reaching the
    // top the bar goes to 1 rather than to the computed fraction.
    SetLevel(Catalogue()->CalculateCurrentLevel(growth, m_remainingLevelGrowth, m_liveGrowth, m_nextLevelGrowth,
                                                m_levelCompletionPercent));
    m_hud->SetLevelProgress(m_level < m_maxLevel ? m_levelCompletionPercent : 1);
}

void UIHudManager::SetLevel(int level) {
    // SetGrowth may report the same level many times over; the level-up steps are for a change.
    if (level == m_level) return;
    m_level = level;
    m_hud->SetLevel(level);
    if (level == 1) return;
    if (m_player) m_player->OnLevelUp(level);
    const char* key = level == m_maxLevel ? "TID_SHARK_MAX_LVL_REACHED" : "IG_TEXTPULSE_LEVELUP";
    m_screenMessage->ShowMessage(::ScreenMessage::EPresetStyle::Info, TextOf(key), m_screenMessage->m_defaultColor,
                                 m_screenMessage->m_defaultMaterial);
}

void UIHudManager::Update() { UpdateTarvo(QRV::PVPUIManager::isPVP); }

void UIHudManager::UpdateTarvo(bool isDuel) {
    if (!App::gameLogic()) return;
    // The open map is dealt with before the pause test, so it can be closed while the app is
    // paused. Meanwhile the clocks and the gold rush flashing stand still.
    if (IsMapOpened()) {
        const Handle<InputManager> input = InputManager::Instance();
        if (input->IsMapButtonPressed() || input->IsCancelDown()) OnMapButtonClicked();
        return;
    }
    if (App::paused()) return;
    UpdateClocks(isDuel);
    UpdateGoldRush();
    // A popup on show takes the buttons away from the HUD.
    if (m_player && !m_player->isDead() && !PopupManager::Instance()->IsPopupShowing()) PollButtons();
}

void UIHudManager::UpdateClocks(bool isDuel) {
    m_updateTimeCoolDown += Time::Delta();
    if (m_updateTimeCoolDown < kClockPeriod) return;
    // The surplus over a second is dropped, yet the clock does not drift, as GameTime is read
    // afresh.
    m_updateTimeCoolDown = 0;
    if (!isDuel) m_hud->SetTime(GameLogic::GameTime);
    if (const auto areas = AreaTransitionManager::Instance()) m_hud->SetSpecialWorldtime(areas->TimeRestriction());
}

// In a gold rush, flips the score and the bar's brightness each time the flash duration has
// passed. Outside one, a visible score means there is nothing to do. If the rush ended in a hidden
// phase, the code falls through once more, so that the score comes back and the bar returns to
// plain.
void UIHudManager::UpdateGoldRush() {
    if (!m_player) m_player = GameLogic::player();
    if (!m_player) return;
    if (m_player->IsGoldRush) {
        m_scoreFlashTimer += Time::Delta();
        if (m_scoreFlashTimer <= m_scoreFlashDuration) return;
    } else {
        if (m_showScore) return;
        m_hud->SetGoldRushActive(true);
    }
    m_scoreFlashTimer = 0;
    m_showScore = !m_showScore;
    m_hud->SetScoreActive(m_showScore);
    // The bar is bright while the score is hidden, and plain while it shows.
    m_hud->SetGoldRushBlink(m_showScore);
}

void UIHudManager::PollButtons() {
    const Handle<InputManager> input = InputManager::Instance();
    // AppWasPaused waits here until the HUD shows. Pause comes before map and map before missions,
    // so two keys in one frame do one thing.
    if (Rozu::IsBackButtonPressed() || input->IsGamePadButtonStartPressed() || (mHudShown && AppWasPaused)) {
        AppWasPaused = false;
        PauseGame();
    } else if (input->IsMapButtonPressed()) {
        if (m_mapManager->CanShowMap()) return OnMapButtonClicked();
        // A key that does nothing would leave the player guessing: say where the map is to be had.
        if (!MapManager::IsMapOffered()) {
            m_screenMessage->ShowMessage(::ScreenMessage::EPresetStyle::Info, TextOf("IG_TEXTPULSE_MAP_LOCKED"),
                                         m_screenMessage->m_defaultColor, m_screenMessage->m_defaultMaterial);
        }
    } else if (input->IsMissionsButtonPressed() && !GameEventsManagersController::Instance()->IsPlayingGameEvent) {
        OnMissionsClicked();
    }
}

/// A run that was quit is over as well: a pause opened over its results would stop their clock for good.
bool UIHudManager::IsPlayerDead() const { return GameLogic::IsGameOver || (m_player && m_player->isDead()); }

void UIHudManager::PauseGame() {
    PauseGameTarvo([] { VideoAdsManager::Instance()->showInterstitial(); });
}

void UIHudManager::PauseGameTarvo(Action<> afterOpen) {
    if (IsPlayerDead()) return;
    // Saved before the popup opens, so the backup has been asked for whatever the player chooses
    // there.
    GameProgress::BackupGameRunProgress(GameLogic::sessionStandardCurrency(), GameLogic::sessionPremiumCurrency());
    const Handle<UIPopup> popup = PopupManager::Instance()->GetPopup(EPopupType::Pause);
    popup->SetTitleId("FE_MAINMENU_BTN_OPTIONS");
    App::AddToPauseStack(popup->GetGameObject());
    // Clearing the flag on close keeps PollButtons from opening the pause again at once.
    popup->ShowPopup({this, [this](ECloseAction closeAction) {
                          if (closeAction == ECloseAction::QuitGameRun) QuitRun();
                          AppWasPaused = false;
                      }});
    // The same call opens and closes the map, hence the test.
    if (IsMapOpened()) m_mapManager->OnButtonMapClicked();
    afterOpen();
}

// Quitting takes the road of a death: the cause is set, the death is reported with its position
// and whole seconds, and OnPlayerDeath ends the run. Without a player the position reported is
// zero.
void UIHudManager::QuitRun() {
    const Vector3 position = m_player ? m_player->position() : Vector3(0);
    TarvoAnalytics::m_KilledBy = "Quit";
    TarvoAnalytics::ReportDeath(position.x, position.y, static_cast<int>(GameLogic::GameTime));
    // The shark has gone ashore: the results show it on their own, and it must not swim on behind them.
    if (m_player) {
        for (const Handle<Renderer>& renderer : m_player->GetComponentsInChildren<Renderer>())
            renderer->SetEnabled(false);
    }
    GameLogic::OnPlayerDeath();
}

void UIHudManager::OnMapButtonClicked() {
    if (IsPlayerDead() || !m_mapManager) return;
    if (m_uiSharkInvader) m_uiSharkInvader->HideFeedback();
    m_mapManager->OnButtonMapClicked();
    // The map has just been toggled, so this asks whether it was opened and not closed.
    if (IsMapOpened()) m_hud->StopLiveEventBlink();
}

void UIHudManager::OnMissionsClicked() {
    if (!IsPlayerDead() || m_hud->IsMissionsButtonShown()) OpenMissions();
}

// Stricter than OnMissionsClicked: the player must exist and be alive, and the button must show.
// The other is content with either a run not yet over or a visible button.
void UIHudManager::OnMissionsClickedTarvo() {
    if (m_player && !IsPlayerDead() && m_hud->IsMissionsButtonShown()) OpenMissions();
}

void UIHudManager::OpenMissions() {
    const Handle<Popup_MissionsView> popup =
        PopupManager::Instance()->OpenPopup<Popup_MissionsView>(EPopupType::MissionsView);
    popup->Setup(Catalogue()->currentShark, false);
    App::AddToPauseStack(popup->GetGameObject());
}
