// From the front end into a run.

#include <array>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/FlowManager.h"
#include "app/flow/LoadingScreenManager.h"
#include "app/flow/RequiredScenes.h"
#include "app/flow/ShaderPrewarmer.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/utilities/MyUtils.h"
#include "debug/panel/FrontEndDebugPanelInstaller.h"
#include "engine/core/Workers.h"
#include "engine/particles/ParticlePicture.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Memory.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/sea/SeaRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/draw/CanvasBatcher.h"
#include "engine/ui/draw/UIAtlas.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/build/DeveloperTools.h"
#include "foundation/loading/ResourcesExtensions.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/equip/Popup_ShowControlsOrCalibration.h"
#include "frontend/loaders/MenuSharkTemplatesLoader.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/powerups/Popup_PowerUps.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/duel/QRVUIHud.h"
#include "run/effects/Poolers.h"
#include "run/effects/PrefabLoader.h"
#include "run/input/InputManager.h"
#include "run/map/MapManager.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DynamicDevicePerformanceTunner.h"
#include "services/device/PlatformUtils.h"
#include "services/platform/FirebaseManager.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/ShownAhead.h"
#include "ui/hud/Popup_ResultsScreen.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudManager.h"
#include "ui/widgets/UIColorFX.h"

using TarvoAnalytics::ELoadingTimesAction;
using TarvoAnalytics::FUNNEL_STEPS;
using LoadingStep = FlowManager::LoadingStep;

namespace {

constexpr const char* kLoadingScreen = "UIPrefabs/Menus/Menu_loading_screen";
constexpr const char* kLoadingScreenOf2024Event = "UIPrefabs/Menus/Menu_loading_screen_daz2024";
constexpr const char* kHud = "UIPrefabs/HUD/HUD_ingame";
constexpr float kTimeScaleWhileRevealing = 0.3f;
constexpr float kLiveEventStartDelay = 1;
constexpr int kRunsThatExplainControls = 2;
constexpr size_t kGlyphsMadeAFrame = 16;

SharkType CurrentShark() { return Rozu::_Instance->_SharkStats->currentShark; }

bool IsPlayingGameEvent() { return GameEventsManagersController::Instance()->IsPlayingGameEvent; }

std::string DeviceQualityTag() {
    using enum Tarvo::DeviceQuality;
    const Tarvo::DeviceQuality quality = Tarvo::DevicePerformanceManager::Instance().DeviceQuality();
    return quality == Low ? "low" : quality == Medium ? "medium" : "high";
}

LoadingStep SceneStep(std::string info, const std::string& scene, LoadMode mode, bool setAsActive = false) {
    const auto load = [=]() -> Task<> { return LoadRequiredSceneAsync(scene, mode, setAsActive); };
    return {std::move(info), {kNoOwner, load}};
}

Task<> LoadEmptyScene() {
    co_await LoadRequiredSceneAsync("Empty", LoadMode::Single, /*setAsActive=*/true);
    // The menus are gone now: the driver lets go of the pictures that only they showed before the run's scenes are
    // built beside them, rather than after, and the screens' atlas of the pages that they grew.
    Memory::ReleaseUnused();
    UIAtlas::Shared().PackAnew();
    FlowManager::BuildRunScenesAhead();  // unless built at the menus already
}

Task<> LoadHud() {
    const Handle<GameObject> hud = co_await Tarvo::ResourcesExtensions::UnsafeLoadAsync<GameObject>(kHud);
    GUIRoot::Instance()->SetMenuLayer(hud, /*cleanLayer=*/true);
}

Task<> PrewarmGameplayShaders() {
    return ShaderPrewarmer::PrewarmAsync(Rozu::_Instance->ShaderPrewarmingConfiguration->GameplayShadersCollections);
}

void AddHyperSpaceIfNeeded(std::vector<LoadingStep>& steps) {
    if (CurrentShark() != SharkType::devada) return;
    steps.push_back(SceneStep("Load HyperSpace", "HyperSpace", LoadMode::Additive));
}

Task<> RunLoadingSteps(std::vector<LoadingStep> steps) {
    const Handle<LoadingScreenManager> screen = LoadingScreenManager::Instance();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (screen) screen->SetLoadingInfo(steps[i].Info, static_cast<float>(i) / static_cast<float>(steps.size()));
        co_await steps[i].LoadMethod();
        Physics::ReadyCollidersAhead();  // the run's first step would build the new scenery's collision trees
    }
    co_await Tarvo::ResourcesExtensions::UnloadUnusedAssetsAsync();
    screen->OnLoadingComplete();
}

Handle<LoadingScreenManager> PlaceLoadingScreen() {
    const bool is2024Event =
        IsPlayingGameEvent() && GameEventsManagersController::Instance()->GameEventManager.As<GameEventManager2024>();
    const Handle<GameObject> source =
        Resources::Load<GameObject>(is2024Event ? kLoadingScreenOf2024Event : kLoadingScreen);
    return GUIRoot::Instance()->AddToLoadingScreenLayer(source)->GetComponent<LoadingScreenManager>();
}

void LeaveFrontEnd(FlowManager& flow) {
    flow.DisposeFrontEnd();
    MENUS::MenuSharkTemplatesLoader::Instance()->Release();
    flow.mIsStartSession = false;
    FirebaseManager::SetCustomKey("State", "LoadingGamePlay");
    flow.State = FlowManager::EState::LoadingGame;
    // In the loading screen's frames, where the main thread mostly waits, for those that no run has made yet.
    const ShaderPrewarmingConfiguration& shaders = *Rozu::_Instance->ShaderPrewarmingConfiguration;
    ShaderPrewarmer::PrewarmAhead(shaders.GameplayShadersCollections);
    if (IsPlayingGameEvent() && !GameEventsManagersController::Instance()->WorldToLoad().empty()) {
        ShaderPrewarmer::PrewarmAhead(shaders.EventWorldShadersCollections);
    }
    SharkDiscountsManager::Instance()->ResetSharkDiscountPopupAlreadyShownInFrontend();
    GUIRoot::Instance()->CleanMenuLayer();
    GUIRoot::Instance()->CleanPopupLayer();

    TarvoAnalytics::ReportLoadingTimeStart(ELoadingTimesAction::GameStart);
    if (TarvoAnalytics::m_GameLoopCount == 0) TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::LoadingGame);
    if (TarvoAnalytics::m_GameLoopCount == 1) TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::SecondGame);
}

void PrepareShark() {
    Rozu::_Instance->_SharkStats->RefreshCurrentSharkStats();
    Rozu::_Instance->_SharkStats->UpdateLastPlayedShark();
    Rozu::_Instance->_InventoryManager->PrepareAccessoryRefsForNewGame();
}

void AnnounceRun() {
    Rozu::_Instance->_SharkStats->ResetNoveltySharksProgress();
    GameEventsManagersController::Instance()->OnGameRunStart();
    if (const auto& powerUps = PowerUpsManager::Instance()) powerUps->OnGameStart();
    RemoteConfigManager::Instance().OverrideVariable("RemoteConfigSwitch.BattlePass",
                                                     BattlePassManager::Instance()->GetCurrentEvent() != nullptr);
    TarvoAnalytics::ReportGameStarted(CurrentShark());
    TarvoAnalytics::ReportGamePlaySessionStart();
    VideoAdsManager::Instance()->StartSession(true);
    ReduvIvudirodManager::Instance()->OnGamePlay_GameRunInit();
}

Task<> LoadWorld(Ref<FlowManager> flow) {
    const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
    if (events->IsPlayingGameEvent) {
        const std::string world = events->WorldToLoad();
        co_await (world.empty() ? flow->LoadAllGamePlayScenesInSteps() : flow->LoadEventWorldInSteps(world));
        events->GameEventManager->InitializeIngame();
    } else {
        co_await flow->LoadAllGamePlayScenesInSteps();
        co_await flow->LoadLeaderboardNames();
        events->InitializeNormalIngame();
    }
}

bool IsControlsPopupDue();

/// The texts that a new player's run shows in its messages, as they come: its first tip, the shark's warnings, the
/// quips that float up from a bite or a hit, and the reports of its missions; and the offer of a second life.
constexpr std::array kRunMessageKeys{
    "INGAME_FIRST_BOOST",
    "IG_TEXTPULSE_BEACHED",
    "SHARK_HEALTH_STARVING",
    "SHARK_HEALTH_CRITICAL",
    "SHARK_HEALTH_DEAD_1",
    "SHARK_HEALTH_DEAD_2",
    "SHARK_HEALTH_DEAD_3",
    "INGAME_MISSION_COMPLETE",
    "MS_DONE_AIR_PELICANS",
    "IG_QUIP_FISH_1",
    "IG_QUIP_FISH_2",
    "IG_QUIP_FISH_3",
    "IG_QUIP_FISH_4",
    "IG_QUIP_BIRD_1",
    "IG_QUIP_BIRD_2",
    "IG_QUIP_BIRD_3",
    "IG_QUIP_BITTEN_1",
    "IG_QUIP_BITTEN_2",
    "IG_QUIP_HIT_1",
    "IG_QUIP_HIT_2",
    "IG_QUIP_STUNG_1",
    "IG_QUIP_STUNG_2",
    "IG_QUIP_JELLY_1",
    "IG_QUIP_JELLY_2",
    "IG_QUIP_JELLY_3",
    "IG_QUIP_KILLED_1",
    "IG_QUIP_KILLED_2",
    "IG_TEXTPULSE_LEVELUP",
    "IG_SAVEME_TITLE",
    "IG_SAVEME_VIDEO",
    "IG_POPUP_SHARKDEATH_CONTINUE",
};
/// The fixed parts of the results screen's texts that its template does not hold.
constexpr std::array kResultsTextKeys{"FE_RESULTS_TITLE", "IG_HUD_LVL"};

/// The glyphs of the run's message texts and the results screen's filled-in texts, as `writers` lay them out: a
/// glyph is the same at any size, so one label of each font and weight is enough.
void ListGlyphsOfRunTexts(const std::vector<Handle<Label>>& writers, std::vector<Glyph>& glyphs) {
    std::vector<std::string> texts;
    const Ref<Localization> localization = Localization::instance();
    // The messages show their texts in capitals, and fill in figures.
    for (const char* key : kRunMessageKeys) texts.push_back(MyUtils::GetUpperCase(localization->Get(key)));
    for (const char* key : kResultsTextKeys) texts.push_back(localization->Get(key));
    texts.emplace_back("0123456789/ ");
    std::vector<std::pair<const Font*, bool>> seen;  // font, bold
    for (const Handle<Label>& label : writers) {
        if (!label) continue;
        const std::pair looks(static_cast<const Font*>(label->GetFont().Get()), label->IsBold());
        if (std::ranges::find(seen, looks) != seen.end()) continue;
        seen.push_back(looks);
        for (const std::string& text : texts) label->ListGlyphsFor(text, glyphs);
    }
}

/// The looks that the graphics below `root` draw with, switched on or not, besides the plain one: their own, and those
/// that their colour effects give them once shown, each ramp of those that recolour through one.
std::vector<Ref<Material>> LooksToShow(const SceneThing& root) {
    std::vector<Ref<Material>> looks;
    for (const Handle<Graphic>& graphic : root.GetComponentsInChildren<Graphic>(Inactive::Include)) {
        if (graphic->GetMaterial()) looks.push_back(graphic->GetMaterial());
    }
    std::vector<const Texture*> ramps;
    for (const Handle<UIColorFX>& effect : root.GetComponentsInChildren<UIColorFX>(Inactive::Include)) {
        const Ref<Texture>& ramp = effect->colorRamp();
        if (!effect->colorRampEnabled() || !ramp || std::ranges::find(ramps, ramp.Get()) != ramps.end()) continue;
        ramps.push_back(ramp.Get());
        const Ref<Material> look = Resources::Load<Material>(std::string(UIColorFX::IMAGE_REFERENCE_MATERIAL_PATH) +
                                                             UIColorFX::COLOR_RAMP_MATERIAL_SUFFIX)
                                       ->Copy();
        look->SetFloat("_ColorRampEnabled", 1);
        look->SetTexture("_ColorRampTex", ramp);
        looks.push_back(look);
    }
    std::ranges::sort(looks, {}, [](const Ref<Material>& look) { return look.Get(); });
    looks.erase(std::ranges::unique(looks).begin(), looks.end());
    return looks;
}

/// While the loading screen hides the run, the main thread waits on its tweens. It makes ahead what the run's first
/// frame would: the controls popup's template, the glyphs of that popup and of the HUD, and the HUD's first draw,
/// under the loading screen's backdrop, rather than as the backdrop fades; and the results screen's template, glyphs
/// and pictures, which the frame that ends the run would otherwise read, make and paint (the pictures on a spare
/// core), and its first draws, in which the driver would make its code for the screen's looks, one a frame.
Task<> PrepareRunsFirstFrame(Handle<LoadingScreenManager> screen) {
    co_await Yield();
    std::vector<Glyph> glyphs;
    std::vector<Ref<Texture>> pictures;
    std::vector<Ref<Material>> looks;
    if (IsControlsPopupDue()) {
        const Handle<GameObject> popup =
            PopupManager::Instance()->GetPopupTemplate(EPopupType::ShowControlsOrCalibration);
        if (popup) ShownAhead::ListGlyphs(*popup, glyphs);
        co_await Yield();
    }
    if (const Handle<GameObject> results = PopupManager::Instance()->GetPopupTemplate(EPopupType::ResultsScreen)) {
        ShownAhead::ListGlyphs(*results, glyphs);
        pictures = ShownAhead::Pictures(*results);
        // And what its first frames show besides: the pictures that its buttons show while the results count up, the
        // icon that its code gives its rivals, and the bar of coins and gems over it, which a first run's results
        // are the first to show.
        std::ranges::copy(ShownAhead::UnavailablePictures(*results), std::back_inserter(pictures));
        if (const Ref<Sprite> rivals = Popup_ResultsScreen::RivalsIcon()) pictures.push_back(rivals->texture);
        if (const Handle<CurrencyManager> currencies = CurrencyManager::Instance()) {
            std::ranges::copy(ShownAhead::Pictures(*currencies->GetGameObject()), std::back_inserter(pictures));
        }
        // Its progress panel shows the run's shark, in a picture painted from the model: begun here, where the model
        // is, and painted on a worker.
        const Ref<Sprite> shark = MENUS::LoadInGameSharkIcon(SharkStats::OfRoot()->currentShark);
        if (shark && shark->texture) Texture::PaintAhead({shark->texture});
        looks = LooksToShow(*results);
        // On a spare core: these frames may come after the loading screen has gone, when the shark swims, and the run
        // ends long after.
        Texture::PaintAhead(pictures, /*mostBegun=*/0);
        co_await Yield();
    }
    // First, while the bar fills: with an empty driver cache each draw takes the software driver some tens of
    // milliseconds, a third of a second together, so one a frame, done before the loading screen fades.
    for (const std::function<void()>& draw : CanvasBatcher::WarmUpDraws(looks)) {
        draw();
        co_await Yield();
    }
    if (const Handle<UIHudManager> hud = UIHudManager::Instance(); hud && hud->Hud())
        ShownAhead::ListGlyphs(*hud->Hud(), glyphs);
    // The run's messages and the results screen's filled-in texts, in the fonts that their labels draw with.
    std::vector<Handle<Label>> writers;
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        writers = messages->GetComponentsInChildren<Label>(Inactive::Include);
    }
    if (const Handle<GameObject> results = PopupManager::Instance()->GetPopupTemplate(EPopupType::ResultsScreen)) {
        std::ranges::copy(results->GetComponentsInChildren<Label>(Inactive::Include), std::back_inserter(writers));
    }
    ListGlyphsOfRunTexts(writers, glyphs);
    const auto key = [](const Glyph& glyph) { return std::pair(glyph.face, glyph.index); };
    std::ranges::sort(glyphs, {}, key);
    glyphs.erase(std::ranges::unique(glyphs, {}, key).begin(), glyphs.end());
    // A few a frame, so that the bar fills smoothly.
    for (size_t start = 0; start < glyphs.size(); start += kGlyphsMadeAFrame) {
        const auto end = glyphs.begin() + static_cast<ptrdiff_t>(std::min(glyphs.size(), start + kGlyphsMadeAFrame));
        UIAtlas::Shared().PrepareGlyphs({glyphs.begin() + static_cast<ptrdiff_t>(start), end});
        co_await Yield();
    }
    if (!screen) co_return;
    if (const Handle<ScreenCover> backdrop = screen->GetComponentInChildren<ScreenCover>()) {
        backdrop->SetHidesItsCanvas(false);
    }
}

/// What the run's HUD first shows well into the run, the offer of a second life as the shark dies and the icons of the
/// texts that pop up, is painted on a spare core once the run shows, rather than in the frame that first shows it.
/// The rest of the HUD is left to its first frames, which paint what they show, so that nothing that a run may never
/// show is held. A picture painted from a model is left to its first draw.
void PaintTheHudsLaterPicturesAhead() {
    std::vector<Ref<Texture>> pictures;
    if (const Handle<UIHudManager> hud = UIHudManager::Instance(); hud && hud->SaveMePanel()) {
        pictures = ShownAhead::Pictures(*hud->SaveMePanel());
    }
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        std::ranges::copy(messages->IconPictures(), std::back_inserter(pictures));
    }
    Texture::PaintAhead(pictures, /*mostBegun=*/0);
}

/// The pictures of the sprites in the sea, such as the portals' whirls, which the shark may meet in its first seconds:
/// painted on a spare core while the loading's bar fills, rather than by the draw that first shows them (up to 6 ms
/// each). The map's, which no camera of the run sees, are left to the map.
void PaintTheSeasSpritesAhead() {
    const std::vector<Handle<Camera>> cameras = Camera::All();
    std::vector<Ref<Texture>> pictures;
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        const auto* shown = dynamic_cast<const SpriteRenderer*>(renderer);
        if (!shown || !shown->sprite || !shown->sprite->texture) continue;
        const int layer = shown->GetGameObject()->Layer();
        if (std::ranges::none_of(cameras, [&](const Handle<Camera>& camera) { return camera->SeesLayer(layer); })) {
            continue;
        }
        pictures.push_back(shown->sprite->texture);
    }
    Texture::PaintAhead(pictures, /*mostBegun=*/0);
}

Task<> LoadAndEnterRun(Ref<FlowManager> flow) {
    const Handle<LoadingScreenManager> screen = PlaceLoadingScreen();
    // At the title, while the loading screen comes in, unless built already; after a run, once the menu has gone.
    if (flow->mIsStartSession) FlowManager::BuildRunScenesAhead();
    co_await screen->ShowAsync();
    LeaveFrontEnd(*flow);
    co_await Yield();
    PrepareShark();
    co_await Yield();
    AnnounceRun();
    App::SetPaused(true);
    MapManager::PrepareChart();

    co_await LoadWorld(flow);
    while (!screen->PlayerIsReady()) co_await Yield();
    if (const Handle<PrefabLoader> loader = FindComponent<PrefabLoader>()) co_await loader->PreloadAsync();
    Poolers::Instance();  // made here, with the laser bolt's model, rather than at the run's first shot
    App::ms_spawnerManager->CreateSpawnerGrid();
    flow->mLoadGamePlayTaskDuration = TarvoAnalytics::ReportLoadingTimeNow(ELoadingTimesAction::GameStart);
    co_await UIHudManager::ScreenMessage()->PrewarmPresetsAsync();
    MapManager::FinishPreparingChart();
    // The loading let go of the driver's copies of the pictures, and the sky's are large.
    SeaRenderer::PreparePictures();
    WarmUpParticleShaders();
    PaintTheSeasSpritesAhead();

    GameLogic::ms_player->GetGameObject()->SetActive(true);
    App::SetPaused(false);
    Time::SetScale(kTimeScaleWhileRevealing);
    FireAndForget(PrepareRunsFirstFrame(screen));
    co_await screen->HideAsync();
    PaintTheHudsLaterPicturesAhead();
    // What the loading held for a while and has let go of since goes back to the system, on a spare core.
    Workers::InBackground({Memory::GiveBackFreePages});
    Time::SetScale(1);
    flow->mNewFLowStateIsReady = true;
    flow->LaunchGamePlay();
}

void TellEventsThatRunStarted() {
    if (IsPlayingGameEvent()) {
        if (const Ref<DAZManager> jam = DAZManager::BeingPlayed()) jam->SetIngameBackgroundSaturation();
        ReduvIvudirodManager::Instance()->ResetKills();
    } else {
        ReduvIvudirodManager::Instance()->OnGamePlay_GameRunStarted();
    }
    BattlePassManager::Instance()->OnGamePlay_GameRunStarted();
}

bool IsControlsPopupDue() {
    const bool explainsDevada = PlatformUtils::Instance().IsConsole && CurrentShark() == SharkType::devada &&
                                !GameProgress::BizLogic::ControlsDevadaShown;
    return TarvoAnalytics::m_GameLoopCount < kRunsThatExplainControls ||
           InputManager::Instance()->CurrentControlMethod == ControlMethod::tilt || explainsDevada;
}

/// The run stands still from now until the popup is closed.
void ShowPaused(const Handle<UIPopup>& popup, Action<> onClosed) {
    const Handle<GameObject> object = popup->GetGameObject();
    App::AddToPauseStack(object);
    const auto resume = [object, onClosed](ECloseAction) {
        App::RemoveFromPauseStack(object);
        onClosed();
    };
    popup->ShowPopup({kNoOwner, resume});
}

}  // namespace

Task<> FlowManager::LaunchGamePlay_FromLoadingTips() {
    if (!std::exchange(mNewFLowStateIsReady, false)) return CompletedTask();
    return FailureNotice::Watch(LoadAndEnterRun(this));
}

Task<> FlowManager::LoadAllGamePlayScenesInSteps() {
    const std::string master = "Master_" + DeviceQualityTag();
    const std::string spawners = "Master_spawn_" + DeviceQualityTag();
    std::vector<LoadingStep> steps = {
        {"Load Empty Scene", &LoadEmptyScene},
        SceneStep("Load " + master, master, LoadMode::Single),
        SceneStep("Load " + spawners, spawners, LoadMode::Additive),
        {"Load Hud", &LoadHud},
    };
    if (!IsPlayingGameEvent()) {
        steps.push_back(SceneStep("Load World Titanic", "World_Titanic", LoadMode::Additive));
        steps.push_back(SceneStep("Load World Volcano Island", "World_VolcanoIsland", LoadMode::Additive));
    }
    AddHyperSpaceIfNeeded(steps);
    steps.push_back({"Shader Prewarmup", &PrewarmGameplayShaders});
    return RunLoadingSteps(std::move(steps));
}

Task<> FlowManager::LoadEventWorldInSteps(std::string sceneName) {
    std::vector<LoadingStep> steps = {
        SceneStep("Load" + sceneName, sceneName, LoadMode::Single, /*setAsActive=*/true),
        {"Load Hud", &LoadHud},
    };
    AddHyperSpaceIfNeeded(steps);
    return RunLoadingSteps(std::move(steps));
}

Task<> FlowManager::LoadLeaderboardNames() {
    using Tarvo::LiveEventsManager;
    const auto liveEvent = LiveEventsManager::Instance()->CurrentLiveEvent();
    if (!liveEvent || !ReduvIvudirodManager::Instance()->IsAvailable()) return CompletedTask();

    const auto done = std::make_shared<bool>(false);
    const auto onEntries = [done](bool success, const LiveEventsManager::LeaderboardEntries& entries) {
        *done = true;
        if (success) ReduvIvudirodManager::Instance()->InitLeaderboardName(entries);
    };
    LiveEventsManager::Instance()->RequestLeaderboardEntries(liveEvent, {this, onEntries}, /*force=*/false);
    return AwaitUntil({this, [done] { return *done; }});
}

void FlowManager::BuildRunScenesAhead() {
    if (IsPlayingGameEvent()) return;
    Scenes::BuildAhead("Master_" + DeviceQualityTag());
    Scenes::BuildAhead("Master_spawn_" + DeviceQualityTag());
}

bool FlowManager::AreRunScenesBuiltAhead() {
    return Scenes::IsBuiltAhead("Master_" + DeviceQualityTag()) &&
           Scenes::IsBuiltAhead("Master_spawn_" + DeviceQualityTag());
}

void FlowManager::LaunchGamePlay() {
    mNewFLowStateIsReady = false;
    FirebaseManager::SetCustomKey("State", "StartGamePlay_" + EnumName(CurrentShark()));
    GUIRoot::Instance()->CleanLoadingScreenLayer();
    Rozu::_Instance->_CollectablesManager->OnGamePlayStart();
    VideoAdsManager::Instance()->StartSession(true);
    TellEventsThatRunStarted();

    UIHudManager::Instance()->ShowHUD(true);
    State = EState::InGame;
    Rozu::Wait(kLiveEventStartDelay, [] {
        if (GameLogic::ms_player) GameLogic::ms_player->OnLiveEventStart();  // the run may have been left by now
    });
    ShowNeededPopupsBeforeGamePlayStarts([] {
        UIHudManager::AppWasPaused = false;
        TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::StartGame);
    });

    GameTriggersManager::Instance()->BroadCast("StartedGame");
    GameEventsManagersController::Instance()->SetGameStarted();
    if (!Tarvo::BuildPlatform::IsEditor()) Rozu::_Instance->DynamicDevicePerformanceTunner->SetEnabled(true);
    GameplayDebugPanelInstaller::Instance()->Init();
    if (Tarvo::BuildPlatform::HasDeveloperTools()) GameplayDebugPanelInstaller::Instance()->Install();
    mNewFLowStateIsReady = true;
}

void FlowManager::ShowNeededPopupsBeforeGamePlayStarts(Action<> callback) {
    TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::ControlSelect);
    const Handle<InputManager> input = InputManager::Instance();
    if (input->mHasGamePadConnected) {
        input->SetTiltEnabled(false);
        input->CurrentControlMethod = ControlMethod::joystick;
    }

    if (const Ref<DAZManager> jam = DAZManager::BeingPlayed(); jam && jam->HasToShowInfoPopup) {
        jam->HasToShowInfoPopup = false;
        ShowPaused(PopupManager::Instance()->GetPopup(EPopupType::DAZ_Info), callback);
        return;
    }

    const auto offerPowerUps = [this, callback] {
        if (const auto powerUps = PowerUpsManager::Instance(); powerUps && powerUps->Enabled()) {
            OpenPowerUpsPopup(callback);
        } else {
            callback();
        }
    };
    if (!IsControlsPopupDue()) {
        offerPowerUps();
        return;
    }
    const auto popup =
        PopupManager::Instance()->GetPopup<Popup_ShowControlsOrCalibration>(EPopupType::ShowControlsOrCalibration);
    if (input->CurrentControlMethod == ControlMethod::tilt) {
        popup->SetupCalibrate(/*fromOptions=*/false);
    } else {
        popup->SetupControls(/*fromOptions=*/false);
    }
    ShowPaused(popup, {this, offerPowerUps});
}

void FlowManager::OpenPowerUpsPopup(Action<> callback) {
    if (IsPlayingGameEvent()) return;
    const auto offers = PowerUpsManager::Instance()->GetPowerUpsForRun();
    if (!offers || offers->empty()) {
        callback();
        return;
    }
    const auto popup = PopupManager::Instance()->GetPopup<Popup_PowerUps>(EPopupType::PowerUps);
    const Handle<GameObject> hud = UIHudManager::Instance()->GetGameObject();
    hud->SetActive(false);
    // A duel's display, on the menu layer, hides with the HUD, so that its clock starts only once the run does.
    const Handle<GameObject> duel =
        UIHudManager::Instance()->m_duelHud ? UIHudManager::Instance()->m_duelHud->GetGameObject() : nullptr;
    if (duel) duel->SetActive(false);
    popup->Setup(*offers);
    const auto startRun = [callback, hud, duel] {
        callback();
        hud->SetActive(true);
        if (duel) duel->SetActive(true);
    };
    ShowPaused(popup, {this, startRun});
}
