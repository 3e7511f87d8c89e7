// Out of a run: the results, and the way back to the front end.

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/flow/RequiredScenes.h"
#include "app/flow/ShaderPrewarmer.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "debug/panel/FrontEndDebugPanelInstaller.h"
#include "engine/core/Time.h"
#include "engine/platform/Memory.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/draw/UIAtlas.h"
#include "engine/ui/text/Font.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/loaders/MenuSharkTemplatesLoader.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/news/NewsInterstitialManager.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "run/effects/Poolers.h"
#include "run/kills/BonusMultiplier.h"
#include "run/state/GameLogic.h"
#include "services/device/DynamicDevicePerformanceTunner.h"
#include "services/platform/FirebaseManager.h"
#include "services/social/SocialFeatures.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/ShownAhead.h"
#include "ui/hud/Popup_ResultsScreen.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace BizLogic = GameProgress::BizLogic;
using TarvoAnalytics::ELoadingTimesAction;
using TarvoAnalytics::FUNNEL_STEPS;

namespace {

constexpr size_t kPicturesBegunAFrame = 1;
// The results' first frames, which draw the screen and the sea behind it for the first time, have no time to spare.
constexpr float kSecondsBeforePaintingAhead = 1;
constexpr int kMostFramesPaintingAhead = 600;    // for a model made elsewhere that never comes
constexpr int kMostFramesReadyingTheMenu = 120;  // for a machine too busy to give the steps their time
constexpr const char* kMainMenuScene = "MainMenu";

void ReportEndOfRun() {
    TarvoAnalytics::m_GameLoopDone = TarvoAnalytics::m_GameLoopCount;
    const auto session = App::gameLogic()->LiveEventSession();
    if (session) session->EndSession();
    TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::GameOver);
    TarvoAnalytics::ReportGamePlaySessionStop();
    if (session) session->PostScore();
    SocialFeatures::Leaderboard_UpdateScore(GameLogic::m_playerScore);
}

void SettleAchievementsAndEvents() {
    SocialFeatures::Achievements_FlushAll();
    ReduvIvudirodManager::Instance()->OnGamePlay_GameRunOver();
    BattlePassManager::Instance()->OnGamePlay_GameRunOver();
    GameLogic::CheckEndGameAchievements();
    GameLogic::isSessionCurrencyValid = false;
}

void OnResultsClosed(const Popup_ResultsScreen& popup) {
    GameLogic::m_sessionStandardCurrency = 0;
    GameLogic::m_sessionPremiumCurrency = 0;
    TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::ResultsScreenClosed);
    const int multiplier =
        BizLogic::IsAdsFree() ? BizLogic::mResultsAdsFreeMultiplier : BizLogic::mResultsVideoAdMultiplier;
    TarvoAnalytics::ReportMultiplyEarnedCoinsByVideoAdWatch(
        popup.mMultiplyEarnedCoinsResult, static_cast<float>(multiplier), popup.m_totalCoinsCollected);
    FireAndForget(Rozu::_FlowManager->Launch_FrontEnd());
}

void ShowResults() {
    UIHudManager::Instance()->ShowHUD(false);
    CurrencyManager::Instance()->InitializeUICurrency();
    const Handle<Popup_ResultsScreen> popup =
        PopupManager::Instance()->GetPopup<Popup_ResultsScreen>(EPopupType::ResultsScreen);
    popup->Setup();
    // A popup may be destroyed before its callback runs, and this one is still read then.
    static Ref<Popup_ResultsScreen> results;
    results = popup.Lock();
    popup->ShowPopup([](ECloseAction) { OnResultsClosed(*std::exchange(results, nullptr)); });
}

void QueuePrompts() {
    NewsOfferManager::Instance()->OnResultsScreenShown();
    NewsInterstitialManager::Instance()->OnResultsScreenShown();
    const auto prompts = GameInterstitialManager::Instance();
    prompts->TryAddInterstitial_RateMe();
    prompts->TryAddInterstitial_EnableCloudSave();
    prompts->TryAddInterstitial_SpecialSharkUnlocked();
    prompts->TryAddInterstitial_NotificationsActivationQuery();
}

/// Whether the main menu is still to come after the run: while the results show, and under the loading spinner until
/// the menu is made.
bool TheMainMenuIsOnItsWay(const FlowManager& flow) {
    using enum FlowManager::EState;
    return flow.State == ResultsScreen || flow.State == UnloadingGame ||
           (flow.State == InFrontEnd && MenuManager::Instance()->CurrentMenuType != EMenuType::Main);
}

/// From a second into the results, the templates of the main menu and of the regional studio's menu over it, read on a
/// worker as far as their data goes, and the pictures that the main menu's first frame and its first popups would
/// paint, each painted from its model or drawing: the popups' large pictures and the navigator's shark icons. One is
/// begun a frame, since each makes its model's mesh on the main thread, while the results show and then under the
/// loading spinner; none once the menu is made, whose first frame paints those left.
Task<> PaintTheMenusPicturesAhead(Ref<FlowManager> flow) {
    co_await AwaitUntil({kNoOwner, [flow, until = Time::UnscaledNow() + kSecondsBeforePaintingAhead] {
                             return Time::UnscaledNow() >= until || flow->State != FlowManager::EState::ResultsScreen;
                         }});
    if (!TheMainMenuIsOnItsWay(*flow)) co_return;
    // Parsing and merging their files took nearly two thirds of the frames that read them under the spinner.
    Resources::ReadAhead({MenuManager::GetMenuTemplateName(EMenuType::Main), QRV::TemplatePath::mainMenu});
    std::vector<Ref<Texture>> pictures;
    {
        // Its drawings are painted as they are read, while the results' frames are drawn.
        const Texture::PaintedInTurn inTurn;
        pictures = QRVOnMainMenuOpenManager::Instance()->PicturesToPaintAhead();
    }
    for (int number = 0; number < SharkStats::numPlayerSharkTypes; ++number) {
        if (const Ref<Sprite> icon = MENUS::LoadInGameSharkIcon(SharkType{number}); icon && icon->texture) {
            pictures.push_back(icon->texture);
        }
    }
    for (int frame = 0; !pictures.empty() && frame < kMostFramesPaintingAhead && TheMainMenuIsOnItsWay(*flow);
         ++frame) {
        pictures = Texture::PaintAhead(pictures, kPicturesBegunAFrame);
        co_await Yield();
    }
}

/// Those of the main menu's pictures that are painted from models made elsewhere, as their models come, while the menu
/// is on its way.
Task<> PaintTheMainMenusPicturesAsTheirModelsCome(Ref<FlowManager> flow, std::vector<Ref<Texture>> pictures) {
    for (int frame = 0; !pictures.empty() && frame < kMostFramesPaintingAhead && TheMainMenuIsOnItsWay(*flow);
         ++frame) {
        co_await Yield();
        pictures = Texture::PaintAhead(pictures, kPicturesBegunAFrame);
    }
}

/// Under the loading spinner, the main menu's pictures, painted on a worker so that its first frame finds them painted,
/// and, a frame later, the template of the regional studio's menu over it; a frame after that, the glyphs of both
/// menus' texts are rendered, though left off the screens' atlas, which the menu's first frame puts them on in its
/// own order.
Task<> PaintTheMainMenusPicturesAhead(Ref<FlowManager> flow) {
    std::vector<Ref<Texture>> pictures;
    const Handle<GameObject> menu = MenuManager::Instance()->GetMenuTemplate(EMenuType::Main);
    if (menu) pictures = Texture::PaintAhead(ShownAhead::Pictures(*menu));
    co_await Yield();
    // The regional studio's menu over it is read here too, and its pictures painted.
    const Handle<GameObject> studio = Resources::Load<GameObject>(QRV::TemplatePath::mainMenu);
    if (studio) std::ranges::copy(Texture::PaintAhead(ShownAhead::Pictures(*studio)), std::back_inserter(pictures));
    FireAndForget(PaintTheMainMenusPicturesAsTheirModelsCome(flow, std::move(pictures)));
    co_await Yield();
    if (!TheMainMenuIsOnItsWay(*flow)) co_return;
    std::vector<Glyph> glyphs;
    for (const Handle<GameObject>& shown : {menu, studio}) {
        if (shown) ShownAhead::ListGlyphs(*shown, glyphs);
    }
    UIAtlas::Shared().RenderGlyphsAhead(glyphs);
}

/// Goes on in the frame `count` frames after this one. From an update hook, such as a button's, a plain yield would go
/// on in this same frame.
Task<> FramesLater(int count) {
    return AwaitUntil({kNoOwner, [until = Time::FrameCount() + count] { return Time::FrameCount() >= until; }});
}

/// Each block has a frame to itself; the last opens the results and saves.
Task<> CloseRunAndShowResults(Ref<FlowManager> flow) {
    flow->mNewFLowStateIsReady = false;
    flow->DisposeGameplay();
    flow->State = FlowManager::EState::ResultsScreen;
    FirebaseManager::SetCustomKey("State", "LaunchResultsScreen");
    App::SetPausedForResults(true);
    co_await FramesLater(1);

    ReportEndOfRun();
    co_await Yield();

    SettleAchievementsAndEvents();
    co_await Yield();

    ShowResults();
    QueuePrompts();
    Rozu::SaveGame(/*uploadToCloudNOW=*/true);
    flow->mNewFLowStateIsReady = true;
    FireAndForget(PaintTheMenusPicturesAhead(flow));
}

/// The main menu's scene, built a step at a time at the end of each frame under the spinner once the templates of its
/// screens have been read and their pictures handed over to be painted, each of which takes a frame of its own, so
/// that its load only wakes it: built in the frame that loads it, beside the studio's template, it took 5 to 14 ms.
Task<> TheMainMenuBuiltAhead(Task<> painting) {
    int frame = 0;
    for (; frame < kMostFramesReadyingTheMenu && !painting.IsFinished(); ++frame) co_await Yield();
    Scenes::BuildAhead(kMainMenuScene);
    for (; frame < kMostFramesReadyingTheMenu && Scenes::IsBeingBuiltAhead(kMainMenuScene); ++frame) co_await Yield();
}

/// Under the spinner: the menu's pictures painted and its scene built ahead, so that its load only wakes it.
Task<> LoadTheMainMenu(Ref<FlowManager> flow) {
    // Which may read its template for the first time: not in the frame that lets go of the run.
    const Task<> painting = PaintTheMainMenusPicturesAhead(flow);
    FireAndForget(painting);
    co_await TheMainMenuBuiltAhead(painting);
    co_await LoadRequiredSceneAsync(kMainMenuScene, LoadMode::Single, /*setAsActive=*/true);
}

Task<> ShowEndOfRunAdIfDue() {
    if (GameProgress::IAP_IsPayer() || BizLogic::IsAdsFree()) return CompletedTask();
    if (!VideoAdsManager::Instance()->CanShowAdNow(AdLocationName::endGameAd)) return CompletedTask();
    const auto over = std::make_shared<bool>(false);
    VideoAdsManager::Instance()->ShowAd(AdLocationName::endGameAd,
                                        {kNoOwner, [over](const AdResult&) { *over = true; }});
    return AwaitUntil({kNoOwner, [over] { return *over; }});
}

Task<> UnloadRun(Ref<FlowManager> flow) {
    flow->mNewFLowStateIsReady = false;
    FirebaseManager::SetCustomKey("State", "LoadingFrontEnd");
    flow->mWasGGJamRun = std::exchange(GameEventsManagersController::Instance()->IsPlayingGameEvent, false);
    flow->State = FlowManager::EState::UnloadingGame;
    co_await FramesLater(2);

    TarvoAnalytics::ReportLoadingTimeStart(ELoadingTimesAction::GameEnd);
    const Handle<GUIRoot> gui = GUIRoot::Instance();
    gui->CleanMenuLayer();
    gui->CleanPopupLayer();
    gui->SetSpinner(true);
    co_await FramesLater(2);
    co_await LoadRequiredSceneAsync("Empty", LoadMode::Single, /*setAsActive=*/true);
    // The next run draws with the same shaders again, but an event's world may not come back.
    ShaderPrewarmer::ForgetTheRunsOwn(*Rozu::_Instance->ShaderPrewarmingConfiguration);
    // The run is gone: the driver lets go of the pictures that only it showed, such as its skies and the loading
    // screen's backdrop, before the menus' own come beside them, and the screens' atlas of the run's.
    Memory::ReleaseUnused();
    // The frame that destroyed the run has no time to spare for the spinner's glyphs, which go onto the atlas again.
    co_await FramesLater(1);
    UIAtlas::Shared().PackAnew();
    // The menus' sharks, which the run let go of: their models are made on the workers while the menus come.
    FireAndForget(MENUS::MenuSharkTemplatesLoader::Instance()->LoadAsync());
    co_await FramesLater(1);

    BonusMultiplier::Instance()->Reset();
    co_await ShowEndOfRunAdIfDue();
    VideoAdsManager::Instance()->StartSession(false);
    flow->State = FlowManager::EState::InFrontEnd;
    Shader::Globals().SetFloat("_Saturation", 0);
    co_await LoadTheMainMenu(flow);

    TarvoAnalytics::ReportLoadingTimeNow(ELoadingTimesAction::GameEnd);
    gui->SetSpinner(false);
    gui->EnableAudioListener(true);
    flow->mNewFLowStateIsReady = true;
    FirstchargeUIManager::Instance()->onRunReturned();
    co_await flow->LaunchFrontEnd(/*fromGamePlay=*/true);
}

}  // namespace

void FlowManager::DisposeGameplay() {
    GameplayDebugPanelInstaller::Instance()->Dispose();
    if (!Tarvo::BuildPlatform::IsEditor()) Rozu::_Instance->DynamicDevicePerformanceTunner->SetEnabled(false);
}

Routine FlowManager::Launch_ResultsScreen_FromGameplay() {
    co_await FailureNotice::Watch(CloseRunAndShowResults(this));
}

Task<> FlowManager::Launch_FrontEnd() { return FailureNotice::Watch(UnloadRun(this)); }

Task<> FlowManager::Launch_FrontEnd_FromGameplay() {
    // A run that is still being loaded is left once it has begun: its loading goes on with the HUD and the shark.
    if (State == EState::LoadingGame) co_await AwaitUntil({this, [this] { return State != EState::LoadingGame; }});
    mNewFLowStateIsReady = false;
    DisposeGameplay();
    State = EState::InFrontEnd;
    if (UIHudManager::Instance()) UIHudManager::ScreenMessage()->DesactivateAllTexts();
    if (Poolers::Instance()) Poolers::Instance()->ClearPools();
    co_await Launch_FrontEnd();
}
