#include <fstream>
#include <memory>
#include <semaphore>
#include <set>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/boot/SplashLoader.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/ForceAppUpdate.h"
#include "app/flow/LoadingScreenManager.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/input/InjectInput.h"
#include "engine/models/Model.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/celebrations/CelebrationUIView.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/midautumn/MidautumnUIView.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "regional/shell/randomshark/NewRandomSharkCell.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "save/PersistenceManager.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/ShownAhead.h"
#include "ui/framework/UIMenu.h"
#include "ui/hud/Popup_ResultsScreen.h"

namespace {

using State = Game::State;

constexpr int kFramesToPaintAhead = 200;  // a frame to make each model, and one to begin each picture

EMenuType CurrentMenu() { return MenuManager::Instance()->CurrentMenuType; }

/// Notes each state that the flow shows at the end of a frame.
class StateTrail : public Component {
public:
    static std::vector<State> Take() { return std::exchange(s_states, {}); }

private:
    void OnEndOfFrame() override {
        if (!Rozu::_FlowManager || m_last == Rozu::_FlowManager->State) return;
        m_last = Rozu::_FlowManager->State;
        s_states.push_back(*m_last);
    }

    static inline std::vector<State> s_states;
    std::optional<State> m_last;

    REGISTERED(StateTrail, Component);
};

REGISTER(StateTrail) {}

TEST(BootScenario, ReachesTheTitleFromTheSplash) {
    Game game;
    RunFrames(1);
    EXPECT_FALSE(Rozu::PersistenceManager()) << "the picture comes before any work";
    game.Screenshot("splash");

    game.GoToTitle();
    RunSeconds(1);
    game.Screenshot("title");
    EXPECT_EQ(CurrentMenu(), EMenuType::FirstRun);
    EXPECT_TRUE(FlowManager::isNewPlayer);
    EXPECT_TRUE(Rozu::_FlowManager->mIsStartSession);
    EXPECT_TRUE(Rozu::_FlowManager->firtIterationDone);
    EXPECT_FALSE(SplashLoader::Instance());
    EXPECT_FALSE(Rozu::_Instance->_SoundPlayer->IsSoundMuted());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST(BootScenario, CountsTheSessionsOfAnInstall) {
    for (const int session : {1, 2}) {
        Game::Session([session] {
            Game game;
            game.GoToTitle();
            EXPECT_EQ(TarvoAnalytics::m_SessionNum, session);
        });
    }
    Game game({.device = standins::DeviceKind::Phone});
    game.GoToTitle();
    EXPECT_EQ(TarvoAnalytics::m_SessionNum, 3);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST(BootScenario, AnOutdatedVersionGetsOneMessageAndNoMenu) {
    ForceAppUpdate::mMinAppVersionAllowed = "999.0";
    Game game;
    game.WaitUntil("the message", [] { return PopupManager::Instance()->IsPopupShowing(); });
    ForceAppUpdate::ShowAppUpdateMessage();
    RunSeconds(2);
    game.Screenshot("update");
    EXPECT_EQ(PopupManager::Instance()->GetPopupsCount(), 1);
    EXPECT_EQ(Rozu::_FlowManager->State, State::LoadingFrontEnd);
    EXPECT_FALSE(Rozu::_FlowManager->mNewFLowStateIsReady);

    game.Tap("AcceptButton");
    EXPECT_TRUE(RunUntil(Application::IsQuitRequested));
}

TEST(FlowScenario, WalksEveryTransition) {
    AllowTheFirstChargeQueue();
    Game game;
    KeepAcrossScenes(GameObject::Create("Trail")->AddComponent<StateTrail>());
    game.GoToTitle();
    const Handle<Rozu> root = Rozu::_Instance;
    const Ref<FlowManager> flow = Rozu::_FlowManager;
    EXPECT_EQ(StateTrail::Take(), (std::vector{State::LoadingFrontEnd, State::InFrontEnd}));

    game.Tap("BtnPlay");
    EXPECT_TRUE(flow->LaunchGamePlay_FromLoadingTips().IsCompleted()) << "a second press is ignored";
    game.WaitUntil("the load to end", [] { return LoadingScreenManager::Instance()->PlayerIsReady(); });
    game.Screenshot("loading");
    game.WaitFor(State::InGame);
    EXPECT_TRUE(App::paused()) << "the controls are explained first";
    game.AnswerPopups();
    RunSeconds(2);
    game.Screenshot("run");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GameLogic::ms_player->IsActiveAndEnabled());
    EXPECT_EQ(TarvoAnalytics::m_GameLoopCount, 1);
    EXPECT_FALSE(flow->mIsStartSession);

    game.EndRun();
    RunSeconds(1);
    game.Screenshot("results");
    EXPECT_EQ(TarvoAnalytics::m_GameLoopDone, 1);
    game.LeaveResults();
    EXPECT_EQ(CurrentMenu(), EMenuType::Main);
    EXPECT_FALSE(App::instance());
    EXPECT_EQ(StateTrail::Take(), (std::vector{State::LoadingGame, State::InGame, State::ResultsScreen,
                                               State::UnloadingGame, State::InFrontEnd}));

    flow->LaunchFrontEnd_fromFrontEnd();
    EXPECT_EQ(flow->State, State::LoadingFrontEnd);
    game.GoToMainMenu();
    EXPECT_EQ(CurrentMenu(), EMenuType::Main);
    StateTrail::Take();

    game.StartRun();
    EXPECT_EQ(TarvoAnalytics::m_GameLoopCount, 2);
    flow->Launch_FrontEnd_FromGameplay();
    game.GoToMainMenu();
    EXPECT_EQ(TarvoAnalytics::m_GameLoopDone, 1) << "a run that is left has no results";
    EXPECT_EQ(StateTrail::Take(),
              (std::vector{State::LoadingGame, State::InGame, State::UnloadingGame, State::InFrontEnd}));

    EXPECT_EQ(Rozu::_Instance, root);
    EXPECT_EQ(Rozu::_FlowManager, flow);
    EXPECT_EQ(FindComponents<Rozu>().size(), 1u);
}

/// What the way out of a run showed at the end of each frame.
struct FlowFrame {
    int64_t frame = 0;
    State state{};
    bool ready = false;
    bool results = false;  // the results popup is up
    bool saving = false;
    bool spinner = false;
    std::string scene;  // the active one
};

/// Notes each frame, and does what it is given in the next frame's update, as the game's own hooks would.
class FlowFrames : public Component {
public:
    static std::vector<FlowFrame> Take() { return std::exchange(s_frames, {}); }
    static void InTheNextUpdate(std::function<void()> act) { s_act = std::move(act); }

private:
    void Update() override {
        if (s_act) std::exchange(s_act, nullptr)();
    }

    void OnEndOfFrame() override {
        const Ref<FlowManager> flow = Rozu::_FlowManager;
        const Handle<Scene> scene = Scenes::Active();
        s_frames.push_back(
            {.frame = Time::FrameCount(),
             .state = flow->State,
             .ready = flow->mNewFLowStateIsReady,
             .results = static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_ResultsScreen>()),
             .saving = Rozu::PersistenceManager()->IsSaving(),
             .spinner = GUIRoot::Instance()->IsSpinnerEnabled(),
             .scene = scene ? scene->Name() : ""});
    }

    static inline std::vector<FlowFrame> s_frames;
    static inline std::function<void()> s_act;

    REGISTERED(FlowFrames, Component);
};

REGISTER(FlowFrames) {}

/// The frame of the first note that `holds`, or -1.
int64_t FirstFrame(const std::vector<FlowFrame>& frames, const std::function<bool(const FlowFrame&)>& holds) {
    const auto found = std::ranges::find_if(frames, holds);
    return found == frames.end() ? -1 : found->frame;
}

// The results come in the fourth frame of the run's end: three frames close its bookkeeping, and the fourth opens the
// popup, saves and is ready. The way back gives two frames after the state changes, two after the UI is cleaned and
// the spinner shown, and two after the empty scene, and is in the front end before the menu's scene is loaded.
TEST(FlowScenario, TheResultsAndTheWayBackTakeTheirFrames) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    RunSeconds(1);
    KeepAcrossScenes(GameObject::Create("Frames")->AddComponent<FlowFrames>());
    RunFrames(1);
    FlowFrames::Take();
    FlowFrames::InTheNextUpdate(GameLogic::OnPlayerDeath);
    game.WaitFor(State::ResultsScreen);
    RunFrames(2);
    const std::vector<FlowFrame> ending = FlowFrames::Take();
    const auto at = [](const std::vector<FlowFrame>& frames, int64_t frame) {
        const auto found = std::ranges::find(frames, frame, &FlowFrame::frame);
        if (found == frames.end()) throw StateError("No note of frame " + std::to_string(frame));
        return *found;
    };
    const int64_t results = FirstFrame(ending, [](const FlowFrame& f) { return f.state == State::ResultsScreen; });
    ASSERT_GE(results, 0);
    for (int64_t frame = results; frame < results + 3; ++frame) {
        SCOPED_TRACE(frame - results);
        EXPECT_FALSE(at(ending, frame).ready);
        EXPECT_FALSE(at(ending, frame).results);
        EXPECT_FALSE(at(ending, frame).saving);
    }
    const FlowFrame shown = at(ending, results + 3);
    EXPECT_TRUE(shown.results && shown.ready && shown.saving) << shown.results << shown.ready << shown.saving;
    EXPECT_EQ(shown.state, State::ResultsScreen);

    const Handle<Popup_ResultsScreen> popup = PopupManager::Instance()->GetCurrentPopup<Popup_ResultsScreen>();
    ASSERT_TRUE(popup);
    FlowFrames::InTheNextUpdate([popup] { popup->Close(ECloseAction::PopupXButton); });
    game.WaitUntil("the main menu", [] {
        return Rozu::_FlowManager->State == State::InFrontEnd && Rozu::_FlowManager->mNewFLowStateIsReady &&
               MenuManager::Instance()->CurrentMenuType == EMenuType::Main;
    });
    const std::vector<FlowFrame> back = FlowFrames::Take();
    const int64_t unloading = FirstFrame(back, [](const FlowFrame& f) { return f.state == State::UnloadingGame; });
    ASSERT_GE(unloading, 0);
    EXPECT_FALSE(at(back, unloading).ready);
    EXPECT_FALSE(at(back, unloading + 1).spinner);
    EXPECT_TRUE(at(back, unloading + 2).spinner) << "the UI is cleaned two frames after the state changes";
    const int64_t empty = FirstFrame(back, [](const FlowFrame& f) { return f.scene == "Empty"; });
    EXPECT_GE(empty, unloading + 4) << "the empty scene is loaded two frames after the UI is cleaned";
    const int64_t inFrontEnd = FirstFrame(back, [](const FlowFrame& f) { return f.state == State::InFrontEnd; });
    EXPECT_EQ(inFrontEnd, empty + 2) << "in the front end two frames after the empty scene";
    EXPECT_EQ(at(back, inFrontEnd).scene, "Empty") << "before the menu's scene is loaded";
    EXPECT_TRUE(at(back, inFrontEnd).spinner);
    EXPECT_FALSE(at(back, inFrontEnd).ready);
    const int64_t menuScene = FirstFrame(back, [](const FlowFrame& f) { return f.scene == "MainMenu"; });
    EXPECT_GT(menuScene, inFrontEnd);
    for (const FlowFrame& frame : back) {
        if (frame.frame >= unloading && frame.frame < menuScene) EXPECT_FALSE(frame.ready) << frame.frame - unloading;
    }
}

TEST(FlowScenario, AStarvedSharkComesBackForAnotherRun) {
    Game game;
    game.StartRun();
    ASSERT_TRUE(RunUntil([] { return Rozu::_FlowManager->State == State::ResultsScreen; }, 180));
    game.WaitFor(State::ResultsScreen);
    game.StartRun();
    RunSeconds(3);
    EXPECT_FALSE(App::paused());
    EXPECT_FALSE(GameLogic::ms_player->isDead());
    EXPECT_NEAR(GameLogic::GameTime, 3, 1);
}

TEST(FlowScenario, TheTitleLeadsAReturningPlayerToTheMainMenu) {
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(CurrentMenu(), EMenuType::Main);
    EXPECT_TRUE(Rozu::_FlowManager->mIsStartSession);

    EXPECT_TRUE(RunUntil([task = Rozu::_FlowManager->LaunchFrontEndTarvo(true)] { return task.IsCompleted(); }));
    EXPECT_EQ(CurrentMenu(), EMenuType::Main);
    EXPECT_TRUE(Rozu::_FlowManager->mNewFLowStateIsReady);
}

void Damage(std::string_view file) { Content::Provide(file, "children: {Oops: {NoSuchClass: {}}}"); }

void ExpectNotice() {
    ASSERT_TRUE(RunUntil(FailureNotice::IsShowing, 30));
    RunSeconds(1);
    std::vector<std::string> texts;
    for (const Handle<Label>& label : FindComponent<FailureNotice>()->GetComponentsInChildren<Label>())
        texts.push_back(label->GetText());
    const Ref<Localization> local = Localization::instance();
    EXPECT_THAT(texts,
                testing::UnorderedElementsAre(local->Get("FE_LAUNCH_FAILED"), local->Get("FE_LAUNCH_FAILED_QUIT")))
        << "The player reads the game's own words; what went wrong is in the log";
    EXPECT_FALSE(Rozu::_FlowManager && Rozu::_FlowManager->mNewFLowStateIsReady);
    UiInput::Tap("BtnQuit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

std::vector<std::string> RunScenesBuiltAhead() {
    std::vector<std::string> built;
    for (const char* quality : {"low", "medium", "high"}) {
        for (const std::string scene : {"Master_", "Master_spawn_"}) {
            if (Scenes::IsBuiltAhead(scene + quality)) built.push_back(scene + quality);
        }
    }
    return built;
}

// While the player looks at the menus, the run's scenes are built, once; Play only has to wake them.
TEST(FlowScenario, TheMenusBuildTheRunsScenesAheadForPlayToWake) {
    const auto builtAhead = RunScenesBuiltAhead;
    Game game;
    game.GoToTitle();
    // On the virtual clock no time passes while they are built: each comes in the frame that begins it.
    RunSeconds(1);
    const std::vector<std::string> built = builtAhead();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ("Master_spawn_" + built[0].substr(std::string("Master_").size()), built[1]);
    game.Tap("BtnPlay");
    game.WaitFor(State::InGame);
    EXPECT_TRUE(builtAhead().empty());
    for (const std::string& scene : built) EXPECT_TRUE(Scenes::Find(scene)) << scene;
    EXPECT_TRUE(GameLogic::ms_player->GetGameObject()->ActiveInHierarchy());
}

// Nor while one of the regional studio's popups stands over the title, as those that follow a run do one after
// another: the scenes come once it has closed.
TEST(FlowScenario, TheMenusBuildTheRunsScenesOnlyOnceNoPopupStandsOverThem) {
    Game game;
    game.WaitUntil("Play", [] { return UiInput::CanReach("BtnPlay"); });
    ASSERT_TRUE(RunScenesBuiltAhead().empty()) << "the title has not stood still yet";
    const Handle<StelwinUIPopup> popup = PopupManager::Instance()->StelwinOpenTop(EPopupType::ComPopupTip);
    ASSERT_TRUE(popup);
    RunSeconds(3);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(RunScenesBuiltAhead().empty());
    popup->ClosePopup();
    RunSeconds(3);
    EXPECT_EQ(RunScenesBuiltAhead().size(), 2u);
}

// Nor while the loading spinner that covers the menus as they load fades out over the title, nor the splash before it:
// the scenes come once it has gone.
TEST(FlowScenario, TheMenusBuildTheRunsScenesOnlyOnceTheLoadingSpinnerHasGone) {
    Game game;
    game.WaitUntil("Play", [] { return UiInput::CanReach("BtnPlay"); });
    ASSERT_TRUE(RunScenesBuiltAhead().empty()) << "the title has not stood still yet";
    const Handle<Tarvo::MenuLoadingSpinner> spinner = MenuManager::Instance()->OpenLoadingSpinner();
    ASSERT_TRUE(spinner);
    RunSeconds(3);
    EXPECT_TRUE(RunScenesBuiltAhead().empty());
    FireAndForget(spinner->HideAndDestroyAsync());
    RunSeconds(3);
    EXPECT_FALSE(spinner);
    EXPECT_EQ(RunScenesBuiltAhead().size(), 2u);
}

// A player who presses Play at once, on a title that has only just come, does not wait for the menus to build the
// run's scenes: they are built while Play is held down, before it is let go.
TEST(FlowScenario, PlayHeldDownBuildsTheRunsScenesBeforeItIsLetGo) {
    Game game;
    game.WaitUntil("Play", [] { return UiInput::CanReach("BtnPlay"); });
    ASSERT_TRUE(RunScenesBuiltAhead().empty()) << "the title has not stood still yet";
    InjectInput::MouseMove(UiInput::CenterOf("BtnPlay"));
    InjectInput::MouseDown();
    RunFrames(2);
    EXPECT_EQ(RunScenesBuiltAhead().size(), 2u);
    EXPECT_EQ(Rozu::_FlowManager->State, State::InFrontEnd) << "a press alone starts no run";
    InjectInput::MouseUp();
    game.WaitFor(State::InGame);
    EXPECT_TRUE(RunScenesBuiltAhead().empty()) << "the run woke them";
}

// A main menu after a run holds more than the title does, such as its pictures painted ahead and the popups' templates:
// its Play, pressed at once, builds the run's scenes only once the loading screen has let go of the menu.
TEST(FlowScenario, PlayInAMenuAfterARunBuildsTheRunsScenesOnceTheMenuHasGone) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    game.EndRun();
    // Back from the results with their popups answered at once, to a menu that has not stood still yet.
    game.WaitUntil("Play", [] {
        if (UiInput::CanReach("BtnPlay")) return true;
        if (UiInput::CanReach("BtnNext")) {
            UiInput::Tap("BtnNext");
        } else if (const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
                   popup && popup->mPopupType != EPopupType::ResultsScreen) {
            popup->Close(ECloseAction::PopupXButton);
        } else if (const Handle<StelwinUIPopup> regional = Game::OpenRegionalPopup()) {
            Game::CloseButtonOf(*regional)->Click();
        }
        return false;
    });
    ASSERT_TRUE(RunScenesBuiltAhead().empty()) << "the menu has not stood still yet";
    InjectInput::MouseMove(UiInput::CenterOf("BtnPlay"));
    InjectInput::MouseDown();
    RunFrames(2);
    EXPECT_TRUE(RunScenesBuiltAhead().empty());
    InjectInput::MouseUp();
    bool builtBesideTheMenu = false;
    game.WaitUntil("the run", [&] {
        builtBesideTheMenu = builtBesideTheMenu || (Scenes::Find("MainMenu") && !RunScenesBuiltAhead().empty());
        return Rozu::_FlowManager->State == State::InGame && Rozu::_FlowManager->mNewFLowStateIsReady;
    });
    EXPECT_FALSE(builtBesideTheMenu);
    EXPECT_TRUE(GameLogic::ms_player->GetGameObject()->ActiveInHierarchy());
}

/// The templates of the menus' sharks that loads hold.
int MenuSharkTemplatesHeld() {
    return static_cast<int>(std::ranges::count_if(Resources::LoadedObjects(), [](const Ref<Object>& object) {
        const auto* root = Cast<GameObject>(object.Get());
        return root && root->Name().starts_with("PF_MenuShark");
    }));
}

/// The models of the sharks that a player can choose, but for those of the enemies, that loads hold.
std::vector<std::string> RosterModelsHeld() {
    std::vector<std::string> paths = Model::LoadedPaths();
    std::erase_if(paths, [](const std::string& path) {
        return !path.starts_with("sharks/") || path.starts_with("sharks/enemies/");
    });
    return paths;
}

// A run shows none of the menus' sharks but the player's: it lets go of them, and the menus after it make them again.
TEST(FlowScenario, ARunLetsGoOfTheMenusSharksAndTheMenusMakeThemAgain) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    const int templates = SharkStats::numPlayerSharkTypes;
    game.WaitUntil("every menu shark", [&] { return MenuSharkTemplatesHeld() == templates; });
    EXPECT_GT(RosterModelsHeld().size(), 30u);

    game.StartRun();
    RunSeconds(1);
    EXPECT_EQ(MenuSharkTemplatesHeld(), 0);
    const std::string own = "sharks/" + Text::ToLower(EnumName(GameLogic::player()->SharkType));
    EXPECT_THAT(RosterModelsHeld(), testing::ElementsAre(own));

    game.EndRun();
    game.LeaveResults();
    game.WaitUntil("every menu shark again", [&] { return MenuSharkTemplatesHeld() == templates; });
    EXPECT_GT(RosterModelsHeld().size(), 30u);
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    ASSERT_TRUE(carousel);
    EXPECT_TRUE(carousel->GetMenuShark(SharkType::megalodon));
}

TEST(BrokenInstall, TheBootStopsWithoutTheMainScene) {
    Damage("scenes/MainMenu.yaml");
    ExpectError("MainMenu");
    Game game;
    ExpectNotice();
    game.Screenshot("failure");
}

/// Goes from the results back to the main menu with a `Watch` kept across the scenes on the way.
template <class Watch>
void GoToMainMenuWatchedBy(Game& game) {
    KeepAcrossScenes(GameObject::Create("Watch")->AddComponent<Watch>());
    game.GoToMainMenu();
}

/// Notes, as each of the main menu's queued popups first shows, which of its large pictures were not painted yet,
/// letting the background's work finish each frame, which the game's frames do not wait for; and the sizes of the
/// copies that it draws its background at, averaged ahead or not, as it grows in.
class QueuedPopupsWatch : public Component {
public:
    static inline std::map<std::string, std::vector<std::string>> s_unpainted;  // by popup, once it has shown
    static inline std::map<std::string, std::set<std::string>> s_backgroundCopies;

private:
    void OnEndOfFrame() override {
        Workers::FinishBackground();
        NoteCopy<SummerCelebrationUIView>("summer celebration",
                                          [](const SummerCelebrationUIView& view) { return view.holder->bg_raw; });
        NoteCopy<MidautumnUIView>("mermaids", [](const MidautumnUIView& view) { return view.componentObj->bg_raw; });
        Note<SummerCelebrationUIView>("summer celebration", [](const SummerCelebrationUIView& view) {
            return std::vector{view.holder->bg_raw->GetTexture(), view.holder->shark_raw->GetTexture(),
                               view.holder->awardicona1_raw->GetTexture()};
        });
        Note<MidautumnUIView>("mermaids", [](const MidautumnUIView& view) {
            const Ref<Sprite>& item = view.componentObj->wuping1_img->GetSprite();
            return std::vector{view.componentObj->bg_raw->GetTexture(), item ? item->texture : nullptr};
        });
    }

    template <class View>
    void Note(const std::string& popup, const std::function<std::vector<Ref<Texture>>(const View&)>& pictures) {
        const Handle<View> view = FindComponent<View>();
        if (!view || s_unpainted.contains(popup)) return;
        std::vector<std::string>& unpainted = s_unpainted[popup];
        for (const Ref<Texture>& picture : pictures(*view)) {
            if (!picture || picture->IsUnpainted()) unpainted.push_back(picture ? picture->Name() : "none");
        }
    }

    template <class View>
    void NoteCopy(const std::string& popup, const std::function<Handle<RawImage>(const View&)>& background) {
        const Handle<View> view = FindComponent<View>();
        if (!view) return;
        const Handle<RawImage> image = background(*view);
        const Handle<Canvas> canvas = Canvas::RootOf(*image);
        const float scale = image->GetTransform()->LossyScale().x / canvas->GetTransform()->LossyScale().x;
        const Ref<Texture> copy = RawImage::PictureShown(image->GetTexture(), image->GetRectTransform()->Size(),
                                                         canvas->ScaleFactor() * scale);
        s_backgroundCopies[popup].insert(std::to_string(copy->Width()) + " x " + std::to_string(copy->Height()) +
                                         (copy->IsShrunkAhead() ? ", averaged ahead" : ""));
    }

    REGISTERED(QueuedPopupsWatch, Component);
};

REGISTER(QueuedPopupsWatch) {}

// The large pictures of the popups that the main menu queues as it first opens, several of them painted from models,
// are painted while the popups before them show, not by the frames that first draw them.
TEST(FlowScenario, TheMainMenusQueuedPopupsPicturesArePaintedBeforeTheyShow) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    game.EndRun();
    Screen::Resize(1280, 720);
    GoToMainMenuWatchedBy<QueuedPopupsWatch>(game);
    using Unpainted = std::map<std::string, std::vector<std::string>>;
    EXPECT_EQ(QueuedPopupsWatch::s_unpainted, (Unpainted{{"mermaids", {}}, {"summer celebration", {}}}));
    // Their common background, 2692 x 1242, at the steps of density that the celebration passes through as it grows in
    // from 0.85 of its size, and at its size in units in the mermaids', on a screen two thirds as wide as the canvas.
    using Copies = std::map<std::string, std::set<std::string>>;
    EXPECT_EQ(QueuedPopupsWatch::s_backgroundCopies,
              (Copies{{"mermaids", {"1904 x 879, averaged ahead"}},
                      {"summer celebration", {"952 x 440, averaged ahead", "1132 x 523, averaged ahead"}}}));
    // Painted ahead from its model, the celebration's shark is the picture that its first read would have painted.
    const std::vector<std::string> paths =
        CelebrationUIView::PicturePaths(*SummerCelebrationUIManager::Instance(), SummerCelebrationUIView::kBackground);
    ASSERT_GT(paths.size(), 1u);
    const Ref<Texture> ahead = Resources::Load<Texture>(paths[1]);
    ASSERT_TRUE(ahead) << paths[1];
    Resources::UnloadAsset(*ahead);
    const Ref<Texture> here = Resources::Load<Texture>(paths[1]);
    ASSERT_NE(here, ahead);
    EXPECT_TRUE(here->IsUnpainted());
    EXPECT_EQ(here->ReadBack().bytes, ahead->ReadBack().bytes);
}

/// Notes, in the frame in which the main menu opens, which of the pictures that its template shows were not painted, or
/// given to the background to paint, before it opened.
class MainMenuOpeningWatch : public Component {
public:
    static inline std::optional<std::vector<std::string>> s_unpainted;

private:
    void LateUpdate() override {
        if (s_unpainted || MenuManager::Instance()->CurrentMenuType != EMenuType::Main) return;
        Workers::FinishBackground();
        const Handle<GameObject> menu = MenuManager::Instance()->GetMenuTemplate(EMenuType::Main);
        s_unpainted.emplace();
        for (const Ref<Texture>& picture : ShownAhead::Pictures(*menu)) {
            if (picture->IsUnpainted()) s_unpainted->push_back(picture->Name());
        }
    }

    REGISTERED(MainMenuOpeningWatch, Component);
};

REGISTER(MainMenuOpeningWatch) {}

// The pictures of the main menu, which a new player first meets after the first run, are painted under the loading
// spinner that follows the results, not by the menu's first frame.
TEST(FlowScenario, TheMainMenusPicturesArePaintedUnderTheSpinnerAfterARun) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    game.EndRun();
    const Handle<GameObject> menu = MenuManager::Instance()->GetMenuTemplate(EMenuType::Main);
    ASSERT_TRUE(menu);
    EXPECT_GT(std::ranges::count_if(ShownAhead::Pictures(*menu), &Texture::IsUnpainted), 10);  // never shown yet
    GoToMainMenuWatchedBy<MainMenuOpeningWatch>(game);
    ASSERT_TRUE(MainMenuOpeningWatch::s_unpainted);
    EXPECT_EQ(*MainMenuOpeningWatch::s_unpainted, std::vector<std::string>{});
}

/// Notes whether the main menu's scene was ever held built ahead at the end of a frame.
class MainMenuBuiltAheadWatch : public Component {
public:
    static inline bool s_seen = false;

private:
    void OnEndOfFrame() override { s_seen = s_seen || Scenes::IsBuiltAhead("MainMenu"); }

    REGISTERED(MainMenuBuiltAheadWatch, Component);
};

REGISTER(MainMenuBuiltAheadWatch) {}

// The main menu's scene is built a step at a time under the loading spinner that follows the results, and its load
// takes what was built.
TEST(FlowScenario, TheMainMenusSceneIsBuiltAheadUnderTheSpinnerAfterARun) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    game.EndRun();
    GoToMainMenuWatchedBy<MainMenuBuiltAheadWatch>(game);
    EXPECT_TRUE(MainMenuBuiltAheadWatch::s_seen);
    EXPECT_FALSE(Scenes::IsBuiltAhead("MainMenu")) << "its load took it";
    EXPECT_EQ(MenuManager::Instance()->CurrentMenuType, EMenuType::Main);
}

/// Notes, in the frame in which the main menu opens, before its layout, the pictures of the player's head and of the
/// sharks' discounts that it shows, and which of them were neither painted nor given to the background to paint.
class MainMenuNamedPicturesWatch : public Component {
public:
    static inline std::vector<std::string> s_shown;
    static inline std::optional<std::vector<std::string>> s_unpainted;

private:
    void LateUpdate() override {
        if (s_unpainted || MenuManager::Instance()->CurrentMenuType != EMenuType::Main) return;
        Workers::WaitForBackground();
        s_unpainted.emplace();
        const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
        for (const Handle<Image>& image : menu->GetComponentsInChildren<Image>()) {
            const Ref<Sprite> sprite = image->ShownSprite();
            if (!sprite || !sprite->texture) continue;
            const std::string& name = sprite->texture->Name();
            if (!name.starts_with("head") && !name.starts_with("SD_shark_")) continue;
            s_shown.push_back(name);
            if (sprite->texture->IsUnpainted()) s_unpainted->push_back(name);
        }
    }

    REGISTERED(MainMenuNamedPicturesWatch, Component);
};

REGISTER(MainMenuNamedPicturesWatch) {}

// The pictures that the live events' first update names as the main menu opens after a run, the player's head on its
// home button and the discounted sharks' in its navigator, are painted on a worker before the menu's first layout, not
// by it.
TEST(FlowScenario, TheMainMenusPicturesNamedByTheLiveEventsArePaintedBeforeItsFirstLayout) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    game.EndRun();
    GoToMainMenuWatchedBy<MainMenuNamedPicturesWatch>(game);
    ASSERT_TRUE(MainMenuNamedPicturesWatch::s_unpainted);
    EXPECT_TRUE(std::ranges::any_of(MainMenuNamedPicturesWatch::s_shown, [](const std::string& name) {
        return name.starts_with("head");
    })) << testing::PrintToString(MainMenuNamedPicturesWatch::s_shown);
    EXPECT_TRUE(std::ranges::any_of(MainMenuNamedPicturesWatch::s_shown, [](const std::string& name) {
        return name.starts_with("SD_shark_");
    })) << testing::PrintToString(MainMenuNamedPicturesWatch::s_shown);
    EXPECT_EQ(*MainMenuNamedPicturesWatch::s_unpainted, std::vector<std::string>{});
}

// The shark home's template is read, and the pictures that its screen shows painted, while the main menu shows, so that
// the frame that opens it does neither.
TEST(FlowScenario, TheSharkHomesPicturesArePaintedWhileTheMainMenuShows) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    game.EndRun();
    game.GoToMainMenu();
    const Handle<GameObject> home = MenuManager::Instance()->GetMenuTemplate(EMenuType::MenuSharkHome);
    ASSERT_TRUE(home);
    const std::vector<Ref<Texture>> pictures = ShownAhead::Pictures(*home);
    ASSERT_GT(pictures.size(), 10u);
    const auto unpainted = [&] {
        std::vector<std::string> names;
        for (const Ref<Texture>& picture : pictures) {
            if (picture->IsUnpainted()) names.push_back(picture->Name());
        }
        return names;
    };
    // Each frame lets the background's work finish, which the game's frames do not wait for.
    for (int frame = 0; frame < kFramesToPaintAhead && !unpainted().empty(); ++frame) {
        RunFrames(1);
        Workers::FinishBackground();
    }
    EXPECT_EQ(unpainted(), std::vector<std::string>());
    EXPECT_EQ(MenuManager::Instance()->CurrentMenuType, EMenuType::Main);
}

TEST(BrokenInstall, TheBootStopsWithoutTheLogin) {
    ExpectError("QRVKidsValidate");
    Game game;
    DestroyImmediate(QRV::QRVKidsValidate::Instance());
    ExpectNotice();
}

TEST(BrokenInstall, ALaunchStopsWithoutItsSceneOrItsHud) {
    const std::pair<const char*, const char*> cases[] = {{"scenes/Master_spawn.yaml", "Master_spawn"},
                                                         {"resources/UIPrefabs/HUD/HUD_ingame.yaml", "HUD_ingame"}};
    for (const auto& [file, name] : cases) {
        Game::Session([&] {
            Damage(file);
            AllowError(name);
            Game game;
            game.GoToTitle();
            game.Tap("BtnPlay");
            ExpectNotice();
            EXPECT_EQ(Rozu::_FlowManager->State, State::LoadingGame);
        });
    }
}

TEST(BrokenInstall, TheReturnFromARunStopsWithoutTheMainScene) {
    Game game;
    game.StartRun();
    game.EndRun();
    Damage("scenes/MainMenu.yaml");
    ExpectError("MainMenu");
    game.AnswerPopups();
    ExpectNotice();
    EXPECT_FALSE(MenuManager::Instance()->GetCurrentMenu());
}

TEST(BrokenInstall, AnEventWorldThatIsMissingFailsItsLoad) {
    AllowError("NoSuchWorld");
    Game game;
    game.GoToTitle();
    const Task<> load = Rozu::_FlowManager->LoadEventWorldInSteps("NoSuchWorld");
    ASSERT_TRUE(RunUntil([load] { return load.IsFinished(); }));
    try {
        load.Result();
        ADD_FAILURE() << "the load went on";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "The scene NoSuchWorld could not be loaded");
    }
}

}  // namespace

// The pictures that the main menu's first frame after a run and its first popups show, painted from models, are
// painted while the results screen shows, not by the frames that first draw them: the navigator's shark icons, and
// the random shark offer's four sharks, which the menu may draw at once.
TEST(FlowScenario, TheMainMenusPicturesArePaintedWhileTheFirstResultsShow) {
    Game game;
    game.StartRun();
    game.EndRun();
    std::vector<Ref<Texture>> pictures;
    for (int cell = 0; cell < static_cast<int>(std::size(NewRandomSharkCell::imageList)); ++cell) {
        pictures.push_back(Resources::Load<Texture>(NewRandomSharkCell::PicturePath(cell)));
        ASSERT_TRUE(pictures.back()) << NewRandomSharkCell::PicturePath(cell);
    }
    for (const SharkType shark : {SharkType::reef, SharkType::hammerhead, SharkType::megalodon}) {
        const Ref<Sprite> icon = MENUS::LoadInGameSharkIcon(shark);
        ASSERT_TRUE(icon && icon->texture) << EnumName(shark);
        pictures.push_back(icon->texture);
    }
    const auto painted = [&] {
        return std::ranges::none_of(pictures, [](const Ref<Texture>& picture) { return picture->IsUnpainted(); });
    };
    // Each frame lets the background's work finish, which the game's frames do not wait for.
    for (int frame = 0; frame < kFramesToPaintAhead && !painted(); ++frame) {
        RunFrames(1);
        Workers::FinishBackground();
    }
    EXPECT_TRUE(painted());
    EXPECT_EQ(Rozu::_FlowManager->State, State::ResultsScreen);
    // Painted ahead elsewhere, a picture is the one that its first read would have painted.
    const std::string megalodon = NewRandomSharkCell::PicturePath(0);
    const Ref<Texture> ahead = Resources::Load<Texture>(megalodon);
    Resources::UnloadAsset(*ahead);
    const Ref<Texture> here = Resources::Load<Texture>(megalodon);
    ASSERT_NE(here, ahead);
    EXPECT_TRUE(here->IsUnpainted());
    EXPECT_EQ(here->ReadBack().bytes, ahead->ReadBack().bytes);
}

namespace {

/// Keeps the picture that the frame which first shows the main menu drew. Until then, each frame can let the work in
/// the background finish before the next, which the game's frames do not wait for.
class FirstMainMenuPicture : public Component {
public:
    static inline std::optional<Bitmap> s_picture;
    static inline bool s_finishEachFrame = false;

private:
    void OnEndOfFrame() override {
        if (s_picture) return;
        if (MenuManager::Instance()->CurrentMenuType == EMenuType::Main) {
            s_picture = Display::LastPicture();
        } else if (s_finishEachFrame) {
            Workers::WaitForBackground();
        }
    }

    REGISTERED(FirstMainMenuPicture, Component);
};

REGISTER(FirstMainMenuPicture) {}

/// The main menu's first frame after a new player's first run, drawn at 1280 x 720 with every frame before it, in a
/// session of its own with a data folder of its own, its pixels written to `name`: with the pictures painted ahead
/// finished each frame from the results on, or all held back until the menu has shown.
std::string FirstMainMenuPictureAfterARun(const std::string& name, bool paintedAhead) {
    const std::filesystem::path file = TestFolder() / (name + ".rgba");
    Game::Session([&] {
        Paths::SetRoot(TestFolder() / name);
        Preferences::Reload();
        AllowTheFirstChargeQueue();
        Game game;
        Display::Open({.width = 1280, .height = 720, .offscreen = true});
        Display::SetDrawsEveryFrame(true);
        game.StartRun();
        game.EndRun();
        // Painting ahead paints one picture at a time: while this one waits, every other waits behind it, and the
        // frames that read them paint them themselves.
        // Shared with the thread that paints it, which may take it up after this session has ended.
        const auto go = std::make_shared<std::binary_semaphore>(0);
        const auto waitForTheMenu = [go] {
            go->acquire();
            go->release();
            return Bitmap(1, 1);
        };
        const Ref<Texture> holder =
            Texture::CreatePacked(Vector2Int(1), waitForTheMenu, /*ahead=*/false, /*anyThread=*/true);
        if (!paintedAhead) Texture::PaintAhead({holder});
        FirstMainMenuPicture::s_finishEachFrame = paintedAhead;
        GoToMainMenuWatchedBy<FirstMainMenuPicture>(game);
        go->release();
        ASSERT_TRUE(FirstMainMenuPicture::s_picture);
        const std::vector<uint8_t>& bytes = FirstMainMenuPicture::s_picture->bytes;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    });
    std::filesystem::remove(TestFolder() / "session-end");  // the next session is a new player's first too
    std::ifstream read(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(read), {}};
}

}  // namespace

// What the main menu's first frame after a run shows does not depend on how far the work ahead of it got: its pictures
// painted ahead or by the frame itself, and its glyphs put onto the screens' atlas face by face in the same order.
TEST(FlowScenario, TheMainMenusFirstFrameAfterARunIsTheSameWhateverWasPaintedAhead) {
    const std::string ahead = FirstMainMenuPictureAfterARun("ahead", true);
    const std::string held = FirstMainMenuPictureAfterARun("held", false);
    ASSERT_EQ(ahead.size(), 1280u * 720 * 4);
    EXPECT_TRUE(ahead == held) << "the pictures differ";
}
