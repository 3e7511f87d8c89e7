#include <gmock/gmock.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Timeline.h"
#include "engine/particles/ParticlePicture.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/NativeWindow.h"
#include "engine/render/sea/SeaSky.h"
#include "engine/resources/Preparation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/draw/CanvasBatcher.h"
#include "support/Testing.h"

// Last, for the X headers define words such as None and Bool.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

using namespace engine;

namespace {

constexpr std::chrono::seconds kWaitForTheWindow{10};

/// What the desktop shows now in the middle of the game's window, as red, green and blue bytes.
std::optional<uint32_t> ShownInTheMiddle() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(engine::Display::Window(), &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    ::Display* desktop = info.info.x11.display;
    const Vector2Int middle = Vector2Int(engine::Screen::Size()) / 2;
    const ::Window root = DefaultRootWindow(desktop);
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(desktop, info.info.x11.window, root, middle.x, middle.y, &x, &y, &child)) return {};
    XImage* image = XGetImage(desktop, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    const uint32_t pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

}  // namespace

TEST(Window, DrawsAtTheSizeThatTheDesktopGivesItAfterFullScreen) {
    namespace Display = engine::Display;
    namespace Screen = engine::Screen;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 1000, .height = 600});
    RunFrames();
    ASSERT_EQ(Screen::Size(), Vector2(1000, 600));

    // Without a window manager the window keeps its size throughout, and its events say otherwise.
    for (const bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen ? "in full screen" : "back from full screen");
        Screen::SetFullScreen(fullScreen);
        RunSeconds(1);
        const std::optional<Vector2Int> shown = NativeWindowSize(Display::Window());
        ASSERT_TRUE(shown);
        EXPECT_EQ(Screen::Size(), Vector2(*shown));
        const Bitmap picture = Display::Capture();
        EXPECT_EQ(Vector2Int(picture.width, picture.height), *shown);
    }
    EXPECT_EQ(Screen::Size(), Vector2(1000, 600));
    Display::Close();
}

TEST(Window, ShowsEachFramesPictureOnceTheDriverHasItAndBeforeAnythingElseDrawsIntoTheWindow) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 200, .height = 100});
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = Color::kRed;
    // The desktop may place and show a new window only a while after its first pictures.
    const auto giveUp = std::chrono::steady_clock::now() + kWaitForTheWindow;
    while (ShownInTheMiddle() != 0xff0000u && std::chrono::steady_clock::now() < giveUp) {
        RunFrame();
        Display::ShowWaitingPicture();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(ShownInTheMiddle(), 0xff0000u);

    // A frame's picture waits for the driver's threads until the next frame draws, or until the frame loop sleeps; one
    // who listens hears of each picture once it is in the window, and not before.
    std::vector<std::optional<uint32_t>> heard;
    Display::OnPictureShown([&] { heard.push_back(ShownInTheMiddle()); });
    camera->backgroundColor = Color::kGreen;
    RunFrame();
    EXPECT_TRUE(Display::IsPictureWaiting());
    EXPECT_TRUE(heard.empty());
    camera->backgroundColor = Color::kBlue;
    RunFrame();
    EXPECT_EQ(ShownInTheMiddle(), 0x00ff00u);
    EXPECT_EQ(heard, std::vector<std::optional<uint32_t>>{0x00ff00u});
    // Whatever else draws into the window shows it first, here the shaders' warming up between frames.
    Display::WarmUp(*Shader::Find("Unlit/Color"));
    EXPECT_EQ(ShownInTheMiddle(), 0x0000ffu);
    EXPECT_EQ(heard, (std::vector<std::optional<uint32_t>>{0x00ff00u, 0x0000ffu}));
    EXPECT_FALSE(Display::IsPictureWaiting());
    Display::OnPictureShown({});
    Display::Close();
}

// A picture whose moment has passed, as every picture's has on the virtual clock, goes to the window before the next
// frame gives the driver a world drawn into a texture: handed over after it, the picture would wait for that world to
// be filled in too.
TEST(Window, ShowsAnOverduePictureBeforeTheNextFrameDrawsItsWorldIntoATexture) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 200, .height = 100});
    const Handle<Camera> world = GameObject::Create("World")->AddComponent<Camera>();
    world->SetTargetTexture(Texture::CreateRenderTarget(200, 100));
    GameObject::Create("Screen")->AddComponent<Camera>()->depth = 1;
    RunFrame();
    ASSERT_TRUE(Display::IsPictureWaiting());

    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    RunFrame();
    Timeline::Stop();
    ASSERT_FALSE(frames.empty());
    const std::vector<Timeline::Part>& parts = frames.back().parts;
    const auto first = [&](Timeline::Kind kind, std::string_view name) {
        return std::ranges::find_if(
                   parts, [&](const Timeline::Part& part) { return part.kind == kind && part.name == name; }) -
               parts.begin();
    };
    const auto shown = first(Timeline::Kind::Driver, "to the window");
    const auto drawn = first(Timeline::Kind::Draw, "world");
    ASSERT_LT(drawn, std::ssize(parts)) << Timeline::Describe(frames.back());
    EXPECT_LT(shown, drawn) << Timeline::Describe(frames.back());
    EXPECT_TRUE(Display::IsPictureWaiting()) << "its own";
    Display::Close();
}

// A software driver fills pixels on threads of its own, which yield to the game's thread that hands each frame to them.
TEST(Window, TheSoftwareDriversThreadsYieldToTheGamesThread) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 64, .height = 64});
    if (!Display::IsSoftwareDriver()) {
        Display::Close();
        GTEST_SKIP() << "Only a software driver fills pixels on threads of the game's process";
    }
    const int own = getpriority(PRIO_PROCESS, 0);
    int fillThreads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!name.starts_with("llvmpipe-")) continue;
        ++fillThreads;
        EXPECT_GT(getpriority(PRIO_PROCESS, static_cast<id_t>(std::stoi(task.path().filename()))), own) << name;
    }
    EXPECT_GT(fillThreads, 0);
    Display::Close();
}

namespace {

/// Notes each shader that is made, by name and variant, until the watch is cleared.
void WatchTheShadersMade(std::vector<std::string>& made) {
    Preparation::Watch([&made](Preparation::Work work, std::string_view what) {
        if (work == Preparation::Work::CompilingShader) made.emplace_back(what);
    });
}

}  // namespace

// A window makes a shader's other variants, most of them combinations that nothing draws with, only as they are first
// drawn with; a warm-up then makes the plain variant and those that have been drawn with, also once forgotten.
TEST(Window, MakesAVariantWhenFirstDrawnWithAndWarmsUpOnlyThoseDrawnWith) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 64, .height = 64});
    std::vector<std::string> made;
    WatchTheShadersMade(made);
    Display::CompileShaders();
    EXPECT_THAT(made, testing::Contains("Unlit/Color 0"));
    EXPECT_THAT(made, testing::Contains("Standard 0"));
    EXPECT_THAT(made, testing::Not(testing::Contains(testing::EndsWith(" 1"))));

    GameObject::Create("Camera")->AddComponent<Camera>()->GetGameObject()->SetTag("MainCamera");
    const Handle<MeshRenderer> wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    wall->SetSharedMesh(Mesh::Quad());
    wall->SetSharedMaterial(Material::Default("Unlit/Color"));
    wall->OwnMaterial()->SetMainTexture(Texture::White());
    wall->GetTransform()->SetPosition({0, 0, 5});
    wall->GetTransform()->SetLocalScale(Vector3(100));
    made.clear();
    Display::Draw();
    EXPECT_THAT(made, testing::ElementsAre("Unlit/Color 1"));

    ShaderCollection::ForgetAllBut({});
    made.clear();
    Display::WarmUp(*Shader::Find("Unlit/Color"));
    Display::WarmUp(*Shader::Find("Standard"));
    EXPECT_THAT(made, testing::ElementsAre("Unlit/Color 0", "Unlit/Color 1", "Standard 0"));
    made.clear();
    Display::Draw();
    EXPECT_THAT(made, testing::IsEmpty()) << "made ahead";
    Preparation::Watch({});
    Display::Close();
}

// A collection that a run's loading warms up whole before the frames ahead have reached it is done with: warmed up
// again ahead, in a frame of play, it would stall that frame.
TEST(Window, ACollectionWarmedUpWholeIsLeftOutOfTheWarmUpsAhead) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    const Ref<ShaderCollection> warmed = New<ShaderCollection>();
    warmed->shaders = {"Unlit/Color", "Standard"};
    warmed->targets = {DrawTarget::Screen, DrawTarget::Texture};
    warmed->WarmUp();  // with no window, which does nothing
    Display::Open({.title = "", .width = 64, .height = 64});
    const Ref<ShaderCollection> ahead = New<ShaderCollection>();
    ahead->shaders = {"Standard", "Terrain"};
    ahead->targets = {DrawTarget::Texture};
    warmed->WarmUpAhead();
    ahead->WarmUpAhead();
    EXPECT_EQ(ShaderCollection::WarmUpsAhead(), 5u) << "the standard look into a texture queued once";
    warmed->WarmUp();
    EXPECT_EQ(ShaderCollection::WarmUpsAhead(), 1u) << "the terrain's into a texture is left";
    warmed->WarmUpAhead();
    EXPECT_EQ(ShaderCollection::WarmUpsAhead(), 1u) << "done with, until forgotten";
    ShaderCollection::ForgetAllBut({});
    EXPECT_EQ(ShaderCollection::WarmUpsAhead(), 0u);
    Display::Close();
}

// A masked list's rows, such as the main menu's sharks, draw with the screens' plain look clipped: the screens' warm-up
// makes that variant too, so that the first screen with a list makes none.
TEST(Window, TheScreensWarmUpMakesThePlainLookClippedAsAListsRowsDrawWithIt) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 64, .height = 64});
    std::vector<std::string> made;
    WatchTheShadersMade(made);
    CanvasBatcher::WarmUp({});
    EXPECT_THAT(made, testing::Contains("UI/Default 0"));
    EXPECT_THAT(made, testing::Contains("UI/Default 1")) << "clipped";
    Preparation::Watch({});
    Display::Close();
}

// With an empty driver cache the screens' warm-up takes the software driver a third of a second, too long for one
// frame: it comes a draw at a time too, each of one look into one kind of target, for a run's loading to spread over
// frames. The first makes the plain look alone; the rest make what the warm-up at once makes besides.
TEST(Window, TheScreensWarmUpComesADrawAtATime) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 64, .height = 64});
    std::vector<std::string> made;
    WatchTheShadersMade(made);
    const std::vector<Ref<Material>> looks{Material::Default("UI/ColorEffect")};
    const std::vector<std::function<void()>> draws = CanvasBatcher::WarmUpDraws(looks);
    ASSERT_EQ(draws.size(), 8u) << "the plain look, covering, clipped and the one given, into the screen and a texture";
    draws.front()();
    EXPECT_THAT(made, testing::ElementsAre("UI/Default 0"));
    for (const std::function<void()>& draw : draws | std::views::drop(1)) draw();
    EXPECT_THAT(made, testing::Contains("UI/Default 1")) << "clipped";
    EXPECT_THAT(made, testing::Contains("UI/ColorEffect 0"));
    Preparation::Watch({});
    Display::Close();
}

// Every particle draws with a picture, in a variant of the particles' shaders that nothing before a run draws with: a
// run's loading makes it with the atlas of the built-in shapes, so that the first particles in play make nothing.
TEST(Window, TheParticlesVariantWithAPictureIsMadeAsARunLoads) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 64, .height = 64});
    GameObject::Create("Camera")->AddComponent<Camera>()->GetGameObject()->SetTag("MainCamera");
    for (const bool additive : {false, true}) {
        const Handle<ParticleSystem> effect = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        effect->GetGameObject()->AddComponent<ParticleRenderer>();
        effect->GetTransform()->SetPosition({0, 0, 5});
        effect->additive = additive;
        effect->startSize = 2.0f;
        effect->startLifetime = 100.0f;
        effect->Emit(1);
    }
    WarmUpParticleShaders();
    std::vector<std::string> made;
    WatchTheShadersMade(made);
    Display::Draw();
    EXPECT_THAT(made, testing::IsEmpty()) << "made as the run loaded";
    ShaderCollection::ForgetAllBut({});
    Display::Draw();
    EXPECT_THAT(made, testing::UnorderedElementsAre("Particles/Alpha 1", "Particles/Additive 1")) << "drawn with";
    Preparation::Watch({});
    Display::Close();
}

// As one period of the day gives way to the next, the sky blends two panoramas with a variant of its own: the run's
// loading, which warms the sea up with its own pictures, makes that too, so that the first blend in play makes nothing.
TEST(Window, TheSkysBlendOfTwoPeriodsIsMadeAsTheSeaIsWarmedUp) {
    namespace Display = engine::Display;
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 64, .height = 64});
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetGameObject()->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, -2, -30});  // the sky in sight
    const Handle<SeaSky> sky = Instantiate(Resources::Load<GameObject>("Sea/Sea"))->GetComponentInChildren<SeaSky>();
    SeaRenderer::PreparePictures();
    std::vector<std::string> made;
    WatchTheShadersMade(made);
    Display::Draw();
    EXPECT_THAT(made, testing::IsEmpty()) << "made as the sea was warmed up";
    const Ref<Texture> next = Resources::Load<Texture>("Sea/SkyNight");
    sky->OwnMaterial()->SetTexture("_NextTex", next);
    sky->OwnMaterial()->SetFloat("_BlendValue", 0.5f);
    Display::Draw();
    EXPECT_TRUE(next->Gpu().WasDrawnWithin(0)) << "blended";
    EXPECT_THAT(made, testing::IsEmpty());
    Preparation::Watch({});
    Display::Close();
}
