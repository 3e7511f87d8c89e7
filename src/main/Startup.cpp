#include "main/Startup.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <random>

#include "app/flow/RunPreparationWatch.h"
#include "debug/tools/DeveloperTools.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Workers.h"
#include "engine/models/Model.h"
#include "engine/models/Terrain.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScreenSpace.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/build/DeveloperTools.h"
#include "main/FrameTimes.h"
#include "main/Milestones.h"
#include "main/QuitQuestion.h"
#include "shop/storesdk/VantorDispatcher.h"
#include "standins/operator/Operator.h"
#include "standins/servers/Servers.h"
#include "standins/testcore/TestCore.h"
#include "testagent/agent/RunProbex.h"

namespace startup {
namespace {

constexpr const char* kTitle = "Gulpy";
constexpr std::string_view kFirstScene = "Splash";
constexpr const char* kSplashPicture = "UIPrefabs/SplashPicture";
constexpr const char* kMenuGround = "menu";  // the sea floor behind the menus, which the title waits for
// The terrain files that a run's scenes name, by their names in each area's folder. The tokens' spawners are placed
// whether or not a season is current, over the whole sea's depths, which would otherwise be measured anew for them as
// each run's scenes are built.
constexpr std::array<std::string_view, 3> kGroundOfARun{"ground", "life", "tokens"};
// The ground of the areas that a run reaches through its portals, each drawn only while the shark is there.
constexpr std::array<std::string_view, 5> kAreaGround{"arctic/ground", "alien/ground", "lair/ground", "titanic/ground",
                                                      "volcano/ground"};

std::uint64_t FreshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

void ShowSplashPicture();

/// A write that a kill or a power cut stopped before its rename left its draft beside its file for good. Nothing of
/// this start has written yet, and no other copy of the game writes in these folders.
void ClearDraftsOfStoppedWrites() {
    for (const std::filesystem::path& folder : {Paths::Data(), Paths::Settings(), Paths::Cache()}) {
        for (const std::filesystem::path& draft : Files::ClearDrafts(folder)) {
            Log::Info("Cleared the draft " + draft.string() + ", which a stopped write had left");
        }
    }
}

void OpenWindow(const Options& options) {
    const DisplayOptions window{
        .title = kTitle, .width = options.width, .height = options.height, .fullScreen = options.fullScreen};
    Display::WarmShadersElsewhere(window);  // first, while this process has no other thread
    Display::ExpectWindow();
    Resources::Load<GameObject>(kSplashPicture);  // which starts painting its picture on spare cores
    Display::Open(window);
    AudioDevice::Open();
    Browser::SetUsesDesktop(true);
    ShowSplashPicture();
    // The title waits for it: it is meshed once the splash shows, before the work ahead crowds the cores.
    if (options.modelsAhead) Terrain::PrepareAhead({kMenuGround}, Workers::Priority::Normal);
    Display::CompileShaders();  // before the work ahead begins to fill memory
}

void OpenOffscreen(const Options& options) {
    Display::Open({.title = kTitle, .width = options.width, .height = options.height, .offscreen = true});
}

void GoHeadless(const Options& options) {
    Clock::UseVirtual();
    Screen::Resize(options.width, options.height);
    if (options.screenshot.empty() && !options.offscreen) return;
    OpenOffscreen(options);
    Display::SetDrawsEveryFrame(false);
}

/// The test farm launches the app with its parameters as the launch intent's extra.
constexpr const char* kAgentParametersExtra = "agent-params";
constexpr const char* kAgentParametersCommand = "--agent-params";

void StartStandIns(const Options& options, std::uint64_t seed) {
    if (options.development && options.agentParameters) {
        standins::SetLaunchExtra(kAgentParametersExtra,
                                 std::string(kAgentParametersCommand) + "," + *options.agentParameters);
    }
    standins::InstallDevice(options.device, seed);
    standins::InstallOperator();
    standins::StartServers();
    if (options.development) {
        standins::testcore::Register();
        standins::StartTestFarm();
    }
}

/// The models that a run needs, then the sharks of the roster, which the menus load one a frame from the start. The
/// shop's are made when a menu first shows them. The families are only extended by others, and never loaded alone:
/// their shapes would wait for good.
std::vector<std::string> ModelsAhead() {
    std::vector<std::string> paths = Model::AllPaths();
    std::erase_if(paths, [](const std::string& path) {
        return path.starts_with("shop/") || path.starts_with("accessories/") || path.starts_with("families/");
    });
    std::ranges::stable_partition(paths, [](const std::string& path) {
        return !path.starts_with("sharks/") || path.starts_with("sharks/enemies/");
    });
    return paths;
}

/// The files of the templates and the ground that a run builds.
std::vector<std::string> FilesOfTheSea() {
    std::vector<std::string> paths;
    for (const char* folder : {"resources/Prefabs", "resources/Effects", "resources/World", "resources/Spawners",
                               "resources/Missions", "terrain"}) {
        std::ranges::move(Content::List(folder, ".yaml"), std::back_inserter(paths));
    }
    return paths;
}

bool TryScreenshot(const std::filesystem::path& file) {
    try {
        Display::SaveScreenshot(file);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

/// Puts the first scene's picture in the window at once, where that scene will draw it, so that the window is not
/// black while the scene loads and the shaders that it needs are compiled.
void ShowSplashPicture() {
    if (!Display::Window()) return;
    const Handle<GameObject> source = Resources::Load<GameObject>(kSplashPicture);
    const Handle<RawImage> image = source ? source->GetComponent<RawImage>() : nullptr;
    if (!image || !image->GetTexture()) return;
    const Handle<GameObject> canvas = GameObject::Create("SplashPicture", nullptr, RectTransform::StaticType());
    canvas->AddComponent<Canvas>();  // an overlay, scaled as the first scene's canvas is
    const Handle<GameObject> picture = Instantiate(source, canvas->GetTransform());
    Canvas::ForceUpdate();
    const Rect where = ScreenRectOf(*picture);

    DestroyImmediate(canvas);
    Display::PresentPicture(*image->GetTexture(), where);
}

}  // namespace

void Begin(const Options& options) {
    Memory::PreferSmallHeap();
    if (options.development) {
        Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Development;
        Log::SetPrintLevel(LogLevel::Info);
        RunPreparationWatch::Start();
    }
    Tarvo::BuildPlatform::developerTools = options.tools;
    Milestones::Open();
    FrameTimes::Open();
    if (!options.dataDir.empty()) Paths::SetRoot(options.dataDir);
    if (options.exclusive && !Files::Claim(Paths::Data())) {
        throw Error("The game is already running on the data in " + Paths::Data().string());
    }
    ClearDraftsOfStoppedWrites();
    Setting::LoadFile();

    const std::uint64_t seed = options.seed ? *options.seed : FreshSeed();
    Random::Seed(seed);
    if (options.headless) {
        GoHeadless(options);
    } else if (options.offscreen) {
        OpenOffscreen(options);
    } else {
        OpenWindow(options);
    }
    StartStandIns(options, seed);
    if (Display::Window()) AskBeforeQuitting();
    Morvane::VantorDispatcher::Initialize();
    Morvane::StoreSdk::VantorDispatcher::Initialize();
    if (options.modelsAhead) {
        Model::PrepareAhead(ModelsAhead());
        Content::LoadAhead(FilesOfTheSea());
        Terrain::PrepareAhead(GroundOfTheSea(), Workers::Priority::Low, {kAreaGround.begin(), kAreaGround.end()});
    }
}

void LoadFirstScene() {
    if (!Scenes::Exists(kFirstScene)) return;
    Scenes::Load(kFirstScene);
    DeveloperTools::Place();
    Probex::RunProbex::Place();
}

// Every area's ground, the places of its creatures and those of the battle pass's tokens, all of which a run's load
// builds. The largest come first, so that the one that takes longest is not begun last.
std::vector<std::string> GroundOfTheSea() {
    constexpr std::string_view kFolder = "terrain";
    std::vector<std::pair<std::uintmax_t, std::string>> files;
    for (const std::string& file : Content::List(kFolder, ".yaml")) {
        const std::filesystem::path path(file);
        if (std::ranges::find(kGroundOfARun, path.stem().string()) == kGroundOfARun.end()) continue;
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(Paths::Content() / path, error);
        files.emplace_back(error ? 0 : size,
                           (path.lexically_relative(kFolder).parent_path() / path.stem()).generic_string());
    }
    std::ranges::stable_sort(files, std::ranges::greater(), &std::pair<std::uintmax_t, std::string>::first);
    std::vector<std::string> paths;
    for (auto& [size, path] : files) paths.push_back(std::move(path));
    return paths;
}

int RunToEnd(const Options& options) {
    for (std::int64_t frame = 0; !Application::IsQuitRequested() && frame != options.frames; ++frame) {
        RunFrame();
        Milestones::AfterFrame();
        WaitForNextFrame();
    }
    const bool screenshotFailed = !options.screenshot.empty() && !TryScreenshot(options.screenshot);
    Shutdown();
    return screenshotFailed ? EXIT_FAILURE : Application::ExitCode();
}

}  // namespace startup
