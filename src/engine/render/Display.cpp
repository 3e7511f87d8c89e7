#include "engine/render/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/core/Workers.h"
#include "engine/input/SdlInput.h"
#include "engine/render/PicturePacing.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenLayers.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/sea/Ripples.h"

namespace engine::Display {
namespace {

constexpr int kBeforeInput = -100;
constexpr const char* kCanvasShader = "UI/Default";  // what the canvases draw with when nothing else is asked for
constexpr auto kWhileTheDriverFills = std::chrono::microseconds(250);  // between looks at a picture not yet filled in
constexpr unsigned kCoresForEachHelper = 2;                            // the game itself loads on the rest meanwhile
// How long the game waits for the helper that links the programs that it compiles first; it links what is left itself.
constexpr auto kMostWaitForTheLinker = std::chrono::seconds(2);
constexpr auto kBetweenLooksAtTheLinker = std::chrono::milliseconds(1);
// How soon the moment of a picture filled in already may come for it to be slept out before the frame draws anything.
constexpr auto kMomentSoonEnough = std::chrono::microseconds(1500);
constexpr std::string_view kFillThreads = "llvmpipe-";  // the start of the names of the software driver's threads
// The desktop's answer is a round trip to the X server, which may still be busy with the picture shown last.
constexpr int kFramesBetweenAskingTheDesktop = 15;

/// Everything that exists only while the display is open.
struct OpenDisplay {
    std::unique_ptr<GlContext> context;
    bool softwareDriver = false;
    bool antialiased = false;
    std::unique_ptr<Pipeline> pipeline;
    Ref<Texture> frame;
    float pixelDensity = 1;
    std::optional<Vector2Int> surface;  // the window's size in pixels, as the desktop gave it when last asked
    bool minimised = false;
    bool pictureWaiting = false;     // drawn into the window, where the driver's threads may still be filling it in
    GLsync pictureFilled = nullptr;  // signalled once they have
    std::chrono::steady_clock::time_point pictureBegun;             // when the frame that drew it was due to begin
    std::optional<std::chrono::steady_clock::time_point> filledAt;  // when it was seen to be filled in
    PicturePacing pacing;
    // When this frame's drawing went on after its first pass into the window, where a picture held to it goes.
    std::optional<std::chrono::steady_clock::time_point> windowPassBegun;
    bool shownAhead = false;  // the last picture, overdue, went to the window before this frame drew anything
    std::chrono::steady_clock::time_point lastShown;  // when a picture last reached the window
};

OpenDisplay* display = nullptr;  // never torn down at exit, when the driver may already have gone
bool drawsEveryFrame = true;
bool windowExpected = false;
int framesUntilAskingTheDesktop = 0;

std::vector<std::function<void(const SDL_Event&)>>& Listeners() {
    static std::vector<std::function<void(const SDL_Event&)>> listeners;
    return listeners;
}

std::vector<std::function<void(DrawList&)>>& ScreenLayers() {
    static std::vector<std::function<void(DrawList&)>> layers;
    return layers;
}

std::vector<std::function<void()>>& Painters() {
    static std::vector<std::function<void()>> painters;
    return painters;
}

std::function<void()>& PictureShownListener() {
    static std::function<void()> listener;
    return listener;
}

/// Hands the picture drawn to the window, which with a software driver waits until it has been filled in.
void SwapWindow() {
    {
        const Timeline::Span part(Timeline::Kind::Driver, "to the window");
        SDL_GL_SwapWindow(Window());
    }
    display->lastShown = std::chrono::steady_clock::now();
    Timeline::PictureShown();
}

/// The software driver fills pixels on threads of its own, one for each core that the game may use. The game's thread,
/// which lays out each frame and hands it to them, would lose its core to them for a scheduler's turn at a time in the
/// middle of a frame: they yield to it, and still have every core that it leaves them, as it waits for them. The game's
/// own work in the background yields to them in turn, since the frame waits for them.
void LetTheFillThreadsYield() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with(kFillThreads))
            Workers::YieldToOthers(std::atoi(task.path().filename().c_str()), Workers::Yield::ToTheGame);
    }
}

bool DriverIsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// The render target that holds a whole picture of the screen.
const Texture& Frame() {
    Ref<Texture>& frame = display->frame;
    if (!frame || frame->Width() != Screen::Width() || frame->Height() != Screen::Height()) {
        frame = Texture::CreateRenderTarget(Screen::Width(), Screen::Height(), display->antialiased);
    }
    return *frame;
}

/// Null where the window is drawn into directly, which spares a software driver a copy of each picture.
const Texture* UsualTarget() { return Window() && !display->antialiased ? nullptr : &Frame(); }

void DrawInto(const Texture* target) {
    display->pipeline->DrawFrame(target);
    for (const auto& layer : ScreenLayers()) display->pipeline->DrawLayer(target, layer);
    for (const auto& painter : Painters()) painter();
    if (target) target->Gpu().Resolve();
}

/// Asks the desktop rather than trusting the window's events: without a window manager, going to or leaving full
/// screen leaves the window as it was, or changes it, and tells nobody. It asks every few frames, and in the frame
/// after any event of the window's.
void FollowWindowSize() {
    Vector2Int units;
    Vector2Int pixels;
    SDL_GetWindowSize(Window(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(Window(), &pixels.x, &pixels.y);
    if (units.x <= 0 || pixels.x <= 0) return;
    display->pixelDensity = static_cast<float>(pixels.x) / units.x;
    if (--framesUntilAskingTheDesktop <= 0) {
        framesUntilAskingTheDesktop = kFramesBetweenAskingTheDesktop;
        display->surface = display->context->SurfaceSize();
    }
    if (const std::optional<Vector2Int> surface = display->surface; surface && *surface != pixels) {
        pixels = *surface;
        units = Vector2Int(glm::round(Vector2(pixels) / display->pixelDensity));
    }
    if (pixels != Vector2Int(Screen::Size())) Screen::Resize(pixels.x, pixels.y);
    Input::SetViewport(units, pixels);
}

void SetMinimised(bool minimised) {
    if (std::exchange(display->minimised, minimised) != minimised) Application::SetPaused(minimised);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: FollowWindowSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); break;
        default: break;
    }
}

bool TogglesFullScreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

void PumpEvents() {
    for (SDL_Event event; Window() && SDL_PollEvent(&event);) {
        if (TogglesFullScreen(event)) {
            Screen::SetFullScreen(!Screen::IsFullScreen());
            framesUntilAskingTheDesktop = 0;
            continue;
        }
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT) {
            framesUntilAskingTheDesktop = 0;
            HandleWindowEvent(event.window);
        }
        Input::HandleEvent(event);
        for (const auto& listener : Listeners()) listener(event);
    }
    if (Window()) FollowWindowSize();
}

/// Waits for the driver's threads to fill in whatever the driver was given.
void WaitForTheDriver() {
    const Timeline::Span filling(Timeline::Kind::Driver, "filling in");
    const GLsync everything = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glClientWaitSync(everything, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(everything);
}

/// Shows the waiting picture at its paced moment, and notes how soon it was ready. Handing it to the window has the
/// driver finish whatever it was given, such as the next frame's world drawn into a texture, which the next pass
/// reads anyway: that is waited for first, so that the picture reaches the window at its moment. It is waited for
/// also when the picture itself was seen filled in before the frame loop slept: the frame since has given the driver
/// more, and a picture handed over at its moment would otherwise wait for that after it. An overdue picture that went
/// ahead of this frame's draws is noted here all the same, as if shown here, where it would otherwise have gone: the
/// pace learns of the pictures that miss the frame loop's sleep as before.
void ShowPacedPicture() {
    if (!display || !(display->pictureWaiting || display->shownAhead)) return;
    if (!Clock::IsVirtual()) {
        WaitForTheDriver();
        const auto now = std::chrono::steady_clock::now();
        display->pacing.SetPeriod(1000.0f / Application::TargetFrameRate());
        display->pacing.Ready(display->pictureBegun, display->filledAt ? *display->filledAt : now);
        SleepAsTheCap(display->pacing.ShowAt(display->pictureBegun));
    }
    display->shownAhead = false;
    ShowWaitingPicture();
}

/// Before each of the frame's passes into the window: the first is where a picture held to this frame goes. How long
/// the frame's drawing goes on after it is noted for the pace in every frame, whether a picture went there or not:
/// noted only where one did, a long drawing of the game's first frames stayed the latest known for as long as the
/// pictures went while the frame loop slept, and held the delay at nothing, each picture going as soon as it was filled
/// in and the gaps between them as uneven as the frames.
void BeforeAWindowPass() {
    ShowPacedPicture();
    if (display && !display->windowPassBegun) display->windowPassBegun = std::chrono::steady_clock::now();
}

bool IsPictureFilled() {
    return !display->pictureFilled || glClientWaitSync(display->pictureFilled, 0, 0) != GL_TIMEOUT_EXPIRED;
}

/// Whether the waiting picture was to go to the window before this frame was due, while the frame loop slept, and a
/// period has passed since the picture before it went. A picture whose moment comes later goes as this frame first
/// draws into the window, after its world, at an even pace with the others, as all of them do once nearly all need that
/// long. So does one that was to go before but would come less than a period after the picture before, as when the
/// pace has just come down below a period and the picture before went in the last frame's first pass into the window:
/// shown at once, it would be followed by a gap of a frame and a half. On the virtual clock, pictures have no moments.
bool IsPictureOverdue() {
    if (Clock::IsVirtual()) return true;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::TargetFrameRate();
    return display->pacing.ShowAt(display->pictureBegun) < NextFrameDue() &&
           std::chrono::steady_clock::now() >= display->lastShown + period;
}

/// A picture that the frame loop could not show before this frame was due, as one that the driver had not filled in by
/// then or whose frame ended later, goes to the window as soon as the driver has filled it in: once this frame has
/// given the driver its world, handing the picture over would wait for the world to be filled in too. The driver is
/// asked without a wait at points of the frame's play, and waited for before the frame's first draw.
void ShowOverduePicture(bool waits) {
    if (!display || !display->pictureWaiting || !IsPictureOverdue()) return;
    if (!waits && !IsPictureFilled()) return;
    if (!Clock::IsVirtual()) WaitForTheDriver();
    ShowWaitingPicture();
    display->shownAhead = true;
}

/// As the next frame begins, and as its play goes on.
void ShowOverduePictureIfFilled() { ShowOverduePicture(false); }

/// A picture that the driver has filled in, whose moment comes within a moment of this frame's first draw, goes to the
/// window at that moment, before the frame draws anything. Its frame's first pass into the window may come only after
/// a world drawn into a texture and filled in, some milliseconds on: as the shark dives, the world goes through the
/// twirl's texture, and pictures paced for frames that drew into the window first thing, above the water, would come
/// that late, once. Not sooner than a period after the picture before.
void ShowPictureDueSoon() {
    if (!display || !display->pictureWaiting || Clock::IsVirtual() || !IsPictureFilled()) return;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::TargetFrameRate();
    const auto moment = std::max(display->pacing.ShowAt(display->pictureBegun), display->lastShown + period);
    if (moment > std::chrono::steady_clock::now() + kMomentSoonEnough) return;
    SleepAsTheCap(moment);
    ShowWaitingPicture();
    display->shownAhead = true;
}

/// The picture goes to the window at its paced moment: while the frame loop waits for the next frame, when that moment
/// comes before the next frame is due, or else as the next frame first draws into the window: in the meantime the
/// driver's threads fill it in while the next frame's play is worked out and its world is drawn into a texture. A
/// picture that was to go before the next frame was due, and could not, goes before anything of that frame.
void Show() {
    ShowOverduePicture(true);
    ShowPictureDueSoon();
    display->windowPassBegun.reset();
    const Texture* target = UsualTarget();
    DrawInto(target);
    if (!Window()) return glFlush();
    if (target) display->pipeline->CopyToWindow(*target);
    if (display->windowPassBegun) {
        display->pacing.DrawnAfter(
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - *display->windowPassBegun)
                .count());
    }
    if (display->pictureFilled) glDeleteSync(display->pictureFilled);
    display->pictureFilled = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    display->pipeline->HandOver();
    display->pictureWaiting = true;
    display->pictureBegun = NextFrameDue();
    display->filledAt.reset();
}

/// Before the frame loop sleeps: the picture goes to the window at its moment if that comes before the next frame is
/// due and the driver has filled it in by then. Waiting for it beyond would hold up the next frame's play, which can be
/// worked out while the driver finishes. The driver is asked without a wait, since one with a time-out may sleep it out
/// whole; when it has finished is noted for the pace, even if the picture is left for the next frame.
void ShowFilledPicture() {
    if (!display || !display->pictureWaiting) return;
    {
        const Timeline::Span filling(Timeline::Kind::Driver, "filling in");
        while (!IsPictureFilled()) {
            if (std::chrono::steady_clock::now() + kWhileTheDriverFills >= NextFrameDue()) return;
            std::this_thread::sleep_for(kWhileTheDriverFills);
        }
    }
    if (!display->filledAt) display->filledAt = std::chrono::steady_clock::now();
    if (Clock::IsVirtual() || display->pacing.ShowAt(display->pictureBegun) < NextFrameDue()) ShowPacedPicture();
}

void ShowFrame() {
    if (!display) return;
    if (drawsEveryFrame && !display->minimised) Show();
    display->shownAhead = false;
}

/// One draw of a helper's: a shader's variant into the screen or into a texture.
struct WarmUpDraw {
    Ref<Shader> shader;
    unsigned variant = 0;
    DrawTarget target = DrawTarget::Screen;
};

/// Every draw that the helpers share, in the order that the game comes to need them: each shader's plain variant into
/// the screen, which is what the title draws with, then the other variants, then the same into a texture and with every
/// layout that meshes come in: a layout's vertex code serves either target, and the title draws with few of them. The
/// canvases' shaders lead each of these, since every screen draws with them before anything of the world.
std::vector<WarmUpDraw> WarmUpDraws() {
    std::vector<Ref<Shader>> shaders = Shader::All();
    const Ref<Shader> canvases = Shader::Find(kCanvasShader);
    std::ranges::stable_partition(
        shaders, [&](const Ref<Shader>& shader) { return canvases && shader->source == canvases->source; });
    std::vector<WarmUpDraw> draws;
    for (DrawTarget target : {DrawTarget::Screen, DrawTarget::Texture}) {
        for (bool plain : {true, false}) {
            for (const Ref<Shader>& shader : shaders) {
                const unsigned variants = 1u << shader->variants.size();
                for (unsigned variant = plain ? 0 : 1; variant < (plain ? 1 : variants); ++variant) {
                    draws.push_back({shader, variant, target});
                }
            }
        }
    }
    return draws;
}

/// In a helper, forked from the game: makes every `count`th of the draws from the `first` in a hidden window, so that
/// the helpers reach the title's shaders together and soon, and ends.
[[noreturn]] void WarmUpAndEnd(DisplayOptions options, size_t first, size_t count) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Workers::YieldToOthers(Workers::Yield::ToTheGame);
    try {
        options.hidden = true;
        Open(options);
        const std::vector<WarmUpDraw> draws = WarmUpDraws();
        for (size_t index = first; index < draws.size(); index += count) {
            const WarmUpDraw& draw = draws[index];
            // A layout's vertex code is the same for either target: it is made once, in the later draws. The game's
            // draws meet each state and kind of picture in either.
            const bool everyLayout = draw.target == DrawTarget::Texture;
            display->pipeline->WarmUp(UsualTarget(), {draw.shader}, draw.target, draw.variant, everyLayout, true);
        }
        glFinish();
        Close();  // lets the driver finish writing its cache
    } catch (...) {
        // The game compiles whatever is missing when it needs it.
    }
    _exit(EXIT_SUCCESS);
}

/// In a helper, forked from the game: links the programs that `CompileShaders` makes and ends, which has the driver
/// finish writing them to its cache. The driver's compiler, run in the game's own process, leaves it holding some 7 MiB
/// more for good; the game waits for this helper and takes the programs from the cache. One is enough: more would take
/// the cores that the game's own start needs, and the title would come later.
[[noreturn]] void LinkAndEnd(DisplayOptions options) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Workers::YieldToOthers(Workers::Yield::ToTheGame);
    try {
        options.hidden = true;
        Open(options);
        display->pipeline->CompileShaders(false);
        Close();
    } catch (...) {
        // The game links whatever is missing itself.
    }
    _exit(EXIT_SUCCESS);
}

std::vector<pid_t>& Linkers() {
    static std::vector<pid_t> linkers;
    return linkers;
}

std::vector<pid_t>& Helpers() {
    static std::vector<pid_t> helpers;
    return helpers;
}

void Reap(std::vector<pid_t>& processes) {
    std::erase_if(processes, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

void ReapHelpers() {
    Reap(Linkers());
    Reap(Helpers());
}

/// Until the linker has ended, or for as long as the game may wait for it.
void WaitForTheLinker() {
    const Timeline::Span waiting(Timeline::Kind::Driver, "the helpers' programs");
    const auto until = std::chrono::steady_clock::now() + kMostWaitForTheLinker;
    for (Reap(Linkers()); !Linkers().empty() && std::chrono::steady_clock::now() < until; Reap(Linkers())) {
        std::this_thread::sleep_for(kBetweenLooksAtTheLinker);
    }
}

}  // namespace

FRAME_SYSTEM(Phase::Input, PumpEvents, kBeforeInput);
// Once the desktop has been asked about the window, which would wait for a picture just handed to it.
FRAME_SYSTEM(Phase::Input, ShowOverduePictureIfFilled, kBeforeInput + 1);
FRAME_SYSTEM(Phase::UiEvents, ShowOverduePictureIfFilled);
FRAME_SYSTEM(Phase::Tweens, ShowOverduePictureIfFilled);
FRAME_SYSTEM(Phase::FrameEnd, ReapHelpers);
FRAME_SYSTEM(Phase::Idle, ShowFilledPicture);
FRAME_SYSTEM(Phase::Draw, ShowFrame);
FRAME_SYSTEM(Phase::Shutdown, Close);

bool HasDesktop() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    });
}

void Open(const DisplayOptions& options) {
    Close();
    display = new OpenDisplay{options.offscreen ? GlContext::OpenOffscreen() : GlContext::OpenWindow(options)};
    try {
        display->softwareDriver = DriverIsSoftware();
        if (display->softwareDriver && Window() && !options.hidden) LetTheFillThreadsYield();
        display->antialiased = options.alwaysAntialias || !display->softwareDriver;
        display->pipeline = std::make_unique<Pipeline>(display->antialiased, display->softwareDriver);
        display->pipeline->beforeWindowPass = BeforeAWindowPass;
        Ripples::Prepare();
        Screen::Resize(options.width, options.height);
        Input::SetViewport(Screen::Size(), Screen::Size());
        if (Window()) FollowWindowSize();
        if (Window() && !options.hidden) Input::OpenDevices();
        if (!Window()) display->pipeline->CompileShaders(true);
    } catch (...) {
        Close();
        throw;
    }
}

void WarmShadersElsewhere(const DisplayOptions& options) {
    const size_t count = std::max(Workers::Count() / kCoresForEachHelper, 1u);
    std::fflush(nullptr);
    if (const pid_t linker = fork(); linker == 0) {
        LinkAndEnd(options);
    } else if (linker > 0) {
        Linkers().push_back(linker);
    }
    for (size_t first = 0; first < count; ++first) {
        const pid_t helper = fork();
        if (helper == 0) WarmUpAndEnd(options, first, count);
        if (helper > 0) Helpers().push_back(helper);
    }
}

bool IsWarmingShadersElsewhere() { return !Helpers().empty(); }

void CompileShaders() {
    WaitForTheLinker();
    if (display) display->pipeline->CompileShaders(false);
}

void ForgetShaders(const std::function<bool(const Shader&)>& keeps) {
    if (display) display->pipeline->ForgetShaders(keeps);
}

void Close() {
    delete std::exchange(display, nullptr);
    GlName::AbandonAll();
}

void WarmUp(Shader& shader, DrawTarget target) {
    ShowWaitingPicture();
    if (Window()) display->pipeline->WarmUp(UsualTarget(), {&shader}, target);
}

void WarmUp(const Material& material, const Texture* picture) {
    for (DrawTarget target : {DrawTarget::Screen, DrawTarget::Texture}) WarmUp(material, picture, std::nullopt, target);
}

void WarmUp(const Material& material, const Texture* picture, unsigned variant) {
    for (DrawTarget target : {DrawTarget::Screen, DrawTarget::Texture}) WarmUp(material, picture, variant, target);
}

void WarmUp(const Material& material, const Texture* picture, std::optional<unsigned> variant, DrawTarget target) {
    if (!display) return;
    ShowWaitingPicture();
    display->pipeline->WarmUp(UsualTarget(), material, picture, target, variant);
}

void ShowWaitingPicture() {
    if (!display || !std::exchange(display->pictureWaiting, false)) return;
    SwapWindow();
    if (PictureShownListener()) PictureShownListener()();
}

bool IsPictureWaiting() { return display && display->pictureWaiting; }
void OnPictureShown(std::function<void()> shown) { PictureShownListener() = std::move(shown); }

bool IsOpen() { return display != nullptr; }
void ExpectWindow() { windowExpected = true; }
bool WillDraw() { return IsOpen() || windowExpected; }
SDL_Window* Window() { return display ? display->context->Window() : nullptr; }
float PixelDensity() { return display ? display->pixelDensity : 1; }
bool IsSoftwareDriver() { return display && display->softwareDriver; }

void AddEventListener(std::function<void(const SDL_Event&)> listener) { Listeners().push_back(std::move(listener)); }
void AddPainter(std::function<void()> painter) { Painters().push_back(std::move(painter)); }
void SetDrawsEveryFrame(bool draws) { drawsEveryFrame = draws; }

void Draw() {
    if (!display) return;
    ShowWaitingPicture();
    DrawInto(UsualTarget());
    const Timeline::Span part(Timeline::Kind::Driver, "finish");
    glFinish();
}

void PresentPicture(const Texture& picture, const Rect& where) {
    if (!Window()) return;
    ShowWaitingPicture();
    display->pipeline->ShowInWindow(picture, where);
    SwapWindow();
}

void DrawCamera(Camera& camera) {
    ShowWaitingPicture();
    if (display) display->pipeline->DrawCamera(camera, UsualTarget());
}

namespace {

/// The offscreen picture read back, as a window would show it: with no transparency, whatever the cameras cleared to.
Bitmap ReadBackFrame() {
    Bitmap picture = Frame().ReadBack();
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = UINT8_MAX;
    return picture;
}

}  // namespace

Bitmap Capture() {
    if (!display) throw StateError("A picture needs an open display");
    DrawInto(&Frame());
    return ReadBackFrame();
}

Bitmap LastPicture() {
    if (!display || Window()) throw StateError("Only a display drawn offscreen keeps its last picture");
    return ReadBackFrame();
}

void SaveScreenshot(const std::filesystem::path& png) { Capture().SavePng(png); }

DrawStats Stats() { return display ? display->pipeline->Stats() : DrawStats(); }

void AddScreenLayer(std::function<void(DrawList&)> submit) { ScreenLayers().push_back(std::move(submit)); }

}  // namespace engine::Display
