#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Camera;
class Material;
class Shader;

struct DisplayOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool offscreen = false;        // draws into memory, and needs no desktop
    bool hidden = false;           // a window that is never shown
    bool alwaysAntialias = false;  // even on a software driver, where it costs half as much again
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int depthTestsSpared = 0;  // calls that asked for a depth test against a depth that nothing had drawn into yet
    int depthClears = 0;       // that reached the driver, with the colour's or alone
    int pixelsCleared = 0;     // of depth, by those clears
    int areasLeftOut = 0;      // rectangles that a later pass painted over, where the passes before drew nothing
    int renderersLeftOut = 0;  // in the world, that would have drawn only there
    int cellsLeftOut = 0;      // of a pass's grid into the screen, that a later pass paints over
};

}  // namespace engine

/// The window, or an offscreen surface, with its OpenGL ES 3 context. While one is open, each frame pumps its events
/// and draws by itself; the window's focus, minimising and closing go to Application. With none open, nothing is
/// drawn and everything else works.
namespace engine::Display {

/// Whether there is a desktop to open a window on.
bool HasDesktop();
/// Offscreen, it compiles every shader too; a window compiles each when it is first drawn with, so that its first
/// picture comes at once. Throws, with a message for the player, when it cannot.
void Open(const DisplayOptions& options);
/// Compiles every shader's plain variant now, which a window otherwise does as each is first drawn with. Best done
/// early: compiled before the rest of the game has filled memory, they leave it less scattered, and the peak lower.
/// The others, most of them combinations of keywords and textures that no material sets, are compiled as they are
/// first drawn with, from the driver's cache that the helpers fill. The plain variants are taken from that cache too,
/// once the helper that links them has ended.
void CompileShaders();
/// Deletes the compiled programs of every shader but those that `keeps` names, which frees what the driver holds for
/// each (about a megabyte); one drawn with again is compiled again, from the driver's cache on disk. For the shaders
/// of a scene that has gone.
void ForgetShaders(const std::function<bool(const Shader&)>& keeps);
/// Starts helper processes that each open a hidden window like the one of `options` and draw once with a share of
/// every shader's variants, so that the driver's shader cache on disk holds them by the time this process draws with
/// them. The plain variants, drawn into the screen, come first, since the title draws with those. One more links the
/// plain variants' programs alone and ends, for `CompileShaders`. Call it before `Open`, while this process has no
/// other thread: the helpers are forked from it.
void WarmShadersElsewhere(const DisplayOptions& options);
/// Whether those helpers are still at work, and so the cache still short of what they will add.
bool IsWarmingShadersElsewhere();
void Close();
bool IsOpen();
/// Says that a window is about to open, so that large pictures are painted ahead on spare cores from now on, as they
/// are while a display is open: the first of them can be painting while the window and its driver start.
void ExpectWindow();
/// Whether a display is open, or a window expected.
bool WillDraw();
/// Draws once with a shader's plain variant, and with each variant that has been drawn with before, into the kind of
/// target given, unseen, since drivers put off work until then. Only a window needs it.
void WarmUp(Shader& shader, DrawTarget target = DrawTarget::Screen);
/// Draws once ahead, into the screen and into a texture, with `material` and its own pictures (and `picture` as its
/// main texture when given) in every state that its draws come in. The software driver makes its code for the pictures
/// that a draw reads; what the helpers leave in its cache for stand-ins of the same kind was not found for the real
/// pictures in play, while code made in this process for the real ones serves their later draws.
void WarmUp(const Material& material, const Texture* picture = nullptr);
/// The same with one variant of its shader alone, such as one that no draw has met yet.
void WarmUp(const Material& material, const Texture* picture, unsigned variant);
/// One of the two above into one kind of target alone, with `variant` alone when given: with an empty cache the
/// software driver takes some tens of milliseconds over each, which a caller with frames to spare spreads over them.
void WarmUp(const Material& material, const Texture* picture, std::optional<unsigned> variant, DrawTarget target);
/// Null when offscreen or closed.
SDL_Window* Window();
/// Screen pixels for each of the window's own units, which mouse events use.
float PixelDensity();
bool IsSoftwareDriver();

/// Hands every SDL event to `listener` from now on. The input module gets them anyway.
void AddEventListener(std::function<void(const SDL_Event&)> listener);
/// Runs `painter` over each finished picture, with the context current: for the developer screens.
void AddPainter(std::function<void()> painter);

/// While off, frames draw nothing: for running fast up to a screenshot.
void SetDrawsEveryFrame(bool draws);
/// A frame's picture goes to the window once the driver has filled it in, which it does while the next frame's play is
/// worked out: when the frame loop would sleep, or before anything draws into the window again. This shows it at once.
void ShowWaitingPicture();
/// Whether a frame's picture has been drawn and not yet shown.
bool IsPictureWaiting();
/// Calls `shown` each time, right after, a frame's picture has gone to the window: for one who must know when the
/// player sees what a frame drew, without hurrying the picture.
void OnPictureShown(std::function<void()> shown);
/// Draws all cameras and overlays now and waits for the driver to finish, without showing the result.
void Draw();
/// Shows a picture in the window at once over a rectangle of screen pixels, black around it, with the simplest of
/// shaders: for the very first picture, which cannot wait for the others to compile.
void PresentPicture(const Texture& picture, const Rect& where);
/// Draws one camera now.
void DrawCamera(Camera& camera);
/// Draws the present state and reads it back.
Bitmap Capture();
/// Reads back the picture that the last frame drew offscreen, as it drew it: a frame's picture can differ from the
/// present state drawn again, as when a screen's pictures show a frame after it first comes.
Bitmap LastPicture();
void SaveScreenshot(const std::filesystem::path& png);
/// Of the last picture.
DrawStats Stats();

}  // namespace engine::Display
