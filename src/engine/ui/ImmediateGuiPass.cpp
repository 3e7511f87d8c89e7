/*
 * Runs the immediate-mode screens as one Dear ImGui pass per frame and turns the result into draw
 * calls for the screen layer. Once a context exists the pass starts when the input is read; before
 * that, the frame's first control or hook starts it. Controls then record themselves in the shared
 * Pass and DrawQuads adds its own geometry, until FinishPass renders, converts the lists and
 * publishes what was recorded. A press is judged before this frame's controls are laid out, so it
 * is tested against the places kept from the pass before. The draw calls point into the Pass's
 * vectors, so they hold from FinishPass until the next StartPass.
 */
#include "engine/ui/ImmediateGuiPass.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <set>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputReaders.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenLayers.h"

namespace engine::ImmediateGui {
namespace {

constexpr int kBeforeShowing = -10;   // the pass ends before the frame is drawn
constexpr float kAtlasFontSize = 32;  // pixels; smaller text is scaled down from it
// Seconds. ImGui needs a step above zero, so a frame that reports 0 is given 0.001.
constexpr float kShortestStep = 1.0f / 1000;
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";
constexpr std::array kFontFiles{"comfortaa/Comfortaa-Bold.ttf", "wqy/wqy-microhei.ttc"};  // the game's, in its order
// Inclusive ranges, 95 + 96 + 24 = 215 characters, put in the font from the start so that common
// text does not cause a rebuild. NoteGlyphs also takes the first range's start, 0x20, as the
// lowest character worth noting.
constexpr std::array<std::pair<char32_t, char32_t>, 3> kFirstGlyphs{{{0x20, 0x7E}, {0xA0, 0xFF}, {0x2010, 0x2027}}};
// The order matters: the position here is ImGui's button index, 0 for left, 1 for right and 2 for
// middle.
constexpr std::array kMouseButtons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};
// Used twice, and both uses must agree: CreateContext maps each ImGui key to a slot, and
// ReadKeyboard fills that slot. The letters are there for the text fields' shortcuts, such as copy
// and paste; typed characters arrive separately.
constexpr std::array kNavigationKeys{
    std::pair{ImGuiKey_Tab, Key::Tab},
    std::pair{ImGuiKey_LeftArrow, Key::LeftArrow},
    std::pair{ImGuiKey_RightArrow, Key::RightArrow},
    std::pair{ImGuiKey_UpArrow, Key::UpArrow},
    std::pair{ImGuiKey_DownArrow, Key::DownArrow},
    std::pair{ImGuiKey_PageUp, Key::PageUp},
    std::pair{ImGuiKey_PageDown, Key::PageDown},
    std::pair{ImGuiKey_Home, Key::Home},
    std::pair{ImGuiKey_End, Key::End},
    std::pair{ImGuiKey_Insert, Key::Insert},
    std::pair{ImGuiKey_Delete, Key::Delete},
    std::pair{ImGuiKey_Backspace, Key::Backspace},
    std::pair{ImGuiKey_Space, Key::Space},
    std::pair{ImGuiKey_Enter, Key::Enter},
    std::pair{ImGuiKey_Escape, Key::Escape},
    std::pair{ImGuiKey_KeyPadEnter, Key::NumpadEnter},
    std::pair{ImGuiKey_A, Key::A},
    std::pair{ImGuiKey_C, Key::C},
    std::pair{ImGuiKey_V, Key::V},
    std::pair{ImGuiKey_X, Key::X},
    std::pair{ImGuiKey_Y, Key::Y},
    std::pair{ImGuiKey_Z, Key::Z},
};
// The window that hosts the screens covers the whole display, so it must show nothing of its own,
// stay behind other windows and keep no state between runs.
constexpr ImGuiWindowFlags kScreenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                          ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse;

const int kHolder = 0;  // its address holds the input for the screens

// All state of the passes. What the current pass gathers is kept apart from what the last one
// left, as input and lookups use the finished pass while the new one is still filling.
struct Pass {
    ImGuiContext* context = nullptr;
    // True from the end of StartPass to the end of FinishPass; EnsurePass relies on it to start
    // one pass per frame.
    bool running = false;
    // Whether Input::Hold is in force for kHolder. It changes only together with a Hold or Release
    // call, which keeps the two paired.
    bool holding = false;
    // ImGui's wish for text input as the last pass ended; the next DecideHold reads it.
    bool typing = false;
    bool beganTyping = false;
    std::set<char32_t> glyphs;
    // Starts true so that the first StartPass builds the font.
    bool glyphsChanged = true;
    Ref<Texture> fontTexture;
    Ref<Material> material;
    detail::PassColors colors;

    std::vector<Control> controls;
    std::vector<Control> lastControls;
    // Rectangles from the screens' upper left origin, so a pointer must go through ToScreens
    // before it is tested against them.
    std::vector<Rect> pressable;
    std::vector<Rect> lastPressable;

    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCall> calls;
    struct QuadBatch {
        Ref<Material> material;
        size_t first, count;
    };
    // Each batch is a run of quadVertices. Its Ref keeps the material alive while a draw call
    // holds the bare pointer.
    std::vector<QuadBatch> quads;
    std::vector<FlatVertex> quadVertices;
};

// Allocated once and not deleted, so it is still there for code that runs while static objects are
// destroyed at exit.
Pass& ThePass() {
    static auto* pass = new Pass;
    return *pass;
}

// At least 1 by 1, so a display of size 0 by 0 still gives the pass an area.
Vector2 ScreenSize() { return glm::max(Screen::Size(), Vector2(1, 1)); }

/// From the input's lower left origin to the screens' upper left one.
ImVec2 ToScreens(Vector2 position) { return {position.x, ScreenSize().y - position.y}; }

// Rebuilds the whole atlas from the noted glyphs. It must run outside NewFrame and Render, as
// ImGui locks the atlas between them; StartPass calls it just before NewFrame.
void BuildFont() {
    Pass& pass = ThePass();
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    ImFontGlyphRangesBuilder builder;
    for (char32_t character : pass.glyphs) {
        if (character <= IM_UNICODE_CODEPOINT_MAX) builder.AddChar(static_cast<ImWchar>(character));
    }
    static ImVector<ImWchar> ranges;  // the atlas reads them until it is built again
    // BuildRanges appends and ends with a zero. Without the clear, the old list's zero would come
    // first and hide the new ranges.
    ranges.clear();
    builder.BuildRanges(&ranges);
    // The first font that loads is the base and later ones merge into it, filling only the
    // characters it lacks. If the first file is absent, the second becomes the base.
    bool merging = false;
    for (const char* file : kFontFiles) {
        const std::string path = std::string(kFontFolder) + file;
        if (!Files::Exists(path)) continue;
        ImFontConfig config;
        config.MergeMode = merging;
        // One sample across keeps the atlas narrower than ImGui's default, which widens each
        // glyph's place in it.
        config.OversampleH = 1;
        if (atlas.AddFontFromFileTTF(path.c_str(), kAtlasFontSize, &config, ranges.Data)) merging = true;
    }
    // With no font file loaded, ImGui's built-in font keeps the atlas from being empty.
    if (!merging) atlas.AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap picture(width, height);
    // The atlas's first row goes first, so that its texture coordinates stay as they are.
    std::copy_n(pixels, picture.bytes.size(), picture.bytes.begin());
    pass.fontTexture = New<Texture>(std::move(picture));
    // ImGui hands this pointer back in its draw commands, where KeepDrawLists casts it to a
    // Texture again. The Ref in the Pass is what keeps the texture alive.
    atlas.SetTexID(pass.fontTexture.Get());
    // The pixels have been copied into the bitmap, so ImGui's own copy can go.
    atlas.ClearTexData();
    pass.glyphsChanged = false;
}

// Runs once, from the first StartPass, which builds the font right after it from the glyphs
// gathered here.
void CreateContext() {
    Pass& pass = ThePass();
    IMGUI_CHECKVERSION();
    pass.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    // Lets a list with 16-bit indices pass 65,536 vertices by giving commands a vertex offset,
    // which KeepDrawLists has to add.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigInputTextCursorBlink = false;  // the same input gives the same pictures
    for (auto [imguiKey, key] : kNavigationKeys) io.KeyMap[imguiKey] = static_cast<int>(key);
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = 2;
    for (const auto& [from, to] : kFirstGlyphs) {
        for (char32_t character = from; character <= to; ++character) pass.glyphs.insert(character);
    }
    pass.material = Material::Default("UI/Default");
}

// ImGui knows one pointer, so either the last finger in the list or the mouse drives it, and a
// held mouse button wins. Touches that stand for the mouse are skipped, since the mouse is read
// directly.
void ReadPointer(ImGuiIO& io) {
    const std::span<const Touch> touches = Input::Touches();
    const bool mouseHeld = std::ranges::any_of(kMouseButtons, Input::GetMouseButton);
    const Touch* finger = nullptr;
    for (const Touch& touch : touches) {
        if (!touch.isMouse) finger = &touch;
    }
    if (finger && !mouseHeld) {
        io.MousePos = ToScreens(finger->position);
        // A finger that has lifted still gives its position for this frame, so ImGui sees the
        // release at the place where it happened.
        io.MouseDown[0] = finger->phase != TouchPhase::Ended && finger->phase != TouchPhase::Canceled;
    } else {
        io.MousePos = ToScreens(Input::MousePosition());
        for (size_t button = 0; button < kMouseButtons.size(); ++button) {
            io.MouseDown[button] = Input::GetMouseButton(kMouseButtons[button]);
        }
    }
    const Vector2 wheel = Input::MouseScrollDelta();
    io.MouseWheel = wheel.y;
    io.MouseWheelH = wheel.x;
}

void ReadKeyboard(ImGuiIO& io) {
    for (auto [imguiKey, key] : kNavigationKeys) io.KeysDown[static_cast<int>(key)] = Input::GetKey(key);
    io.KeyCtrl = Input::GetKey(Key::LeftCtrl) || Input::GetKey(Key::RightCtrl);
    io.KeyShift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    io.KeyAlt = Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt);
    // Text goes in as characters, apart from the key states above, so that layouts and input
    // methods decide what is typed.
    for (const TypedInput& typed : Input::Typed()) {
        if (!typed.text.empty()) io.AddInputCharactersUTF8(typed.text.c_str());
    }
}

// True only in the frame a press begins, and only on a place of the last finished pass. A press
// that began elsewhere and is dragged onto a control does not count. MousePos must already be this
// frame's.
bool PressLandsOnControl(const ImGuiIO& io) {
    const bool wentDown = std::ranges::any_of(kMouseButtons, Input::GetMouseButtonDown) ||
                          std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
                              return touch.phase == TouchPhase::Began && !touch.isMouse;
                          });
    if (!wentDown) return false;
    const Vector2 pointer(io.MousePos.x, io.MousePos.y);
    return std::ranges::any_of(ThePass().lastPressable, [&](const Rect& rect) { return rect.Contains(pointer); });
}

/// Holds the input from a press on a control to its release, and while a text field has the caret.
void DecideHold(const ImGuiIO& io) {
    Pass& pass = ThePass();
    const bool pointerDown = std::ranges::any_of(io.MouseDown, [](bool down) { return down; });
    // A press on a control starts the hold, later frames keep it while a button is down, and the
    // frame of the release ends it unless a text field wants typing.
    const bool wantsHold = pass.typing || (pass.holding && pointerDown) || PressLandsOnControl(io);
    if (wantsHold != pass.holding) {
        pass.holding = wantsHold;
        if (wantsHold) {
            Input::Hold(&kHolder);
        } else {
            Input::Release(&kHolder);
        }
    }
}

// The order is fixed: context, font, input, NewFrame, then the host window that the controls go
// into.
void StartPass() {
    Pass& pass = ThePass();
    if (!pass.context) CreateContext();
    ImGui::SetCurrentContext(pass.context);
    if (pass.glyphsChanged) BuildFont();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(ScreenSize().x, ScreenSize().y);
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestStep);
    // The pass may itself be holding the input since an earlier frame, so its reads go through
    // ReadPastHolders. DecideHold comes last because it tests the pointer that ReadPointer has
    // just stored.
    Input::ReadPastHolders([&] {
        ReadPointer(io);
        ReadKeyboard(io);
        DecideHold(io);
    });
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##screens", nullptr, kScreenFlags);
    pass.colors = {};
    detail::ResetLayout();
    // FinishPass moved these two lists out, which leaves their contents unspecified; clearing
    // makes them empty for certain.
    pass.controls.clear();
    pass.pressable.clear();
    // From here the last frame's calls no longer have valid vertices behind them, until FinishPass
    // replaces or clears them.
    pass.quads.clear();
    pass.quadVertices.clear();
    // Set last, so a start that throws does not leave a pass for FinishPass to render.
    pass.running = true;
}

// ImGui counts y down from the top and the engine up from the bottom: at a height of 720, y 20
// becomes 700.
FlatVertex ToVertex(const ImDrawVert& vertex, float screenHeight) {
    FlatVertex out;
    out.position = Vector3(vertex.pos.x, screenHeight - vertex.pos.y, 0);
    out.uv = Vector2(vertex.uv.x, vertex.uv.y);
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    out.color = Color(color.x, color.y, color.z, color.w);
    out.extra = Vector4(1, 0, 0, 0);  // the texture's alpha as it is, and no shine
    return out;
}

/// Turns the pass's lists into draw calls for the screen layer. Positions are counted once all have been added, as
/// the calls point into the vectors.
void KeepDrawLists(const ImDrawData& data) {
    Pass& pass = ThePass();
    const float height = ScreenSize().y;
    pass.vertices.clear();
    pass.indices.clear();
    pass.calls.clear();
    struct Span {
        const Texture* texture;
        size_t firstIndex, indexCount, firstVertex;
        std::optional<Rect> scissor;
    };
    std::vector<Span> spans;
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& drawList = *data.CmdLists[list];
        // All lists share one vertex vector. Indices stay relative to their own list, and the
        // call's vertex span starts at this base: with base 100, index 3 reads vertex 103.
        const size_t base = pass.vertices.size();
        for (const ImDrawVert& vertex : drawList.VtxBuffer) pass.vertices.push_back(ToVertex(vertex, height));
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            // Callback commands are not run, and commands without elements have nothing to draw.
            if (command.UserCallback || command.ElemCount == 0) continue;
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            const size_t first = pass.indices.size();
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                pass.indices.push_back(command.VtxOffset + drawList.IdxBuffer[static_cast<int>(command.IdxOffset + i)]);
            }
            // The clip gives two corners from the top, the scissor a lower left corner and a size.
            // At height 720, the clip (10, 20, 110, 70) becomes x 10, y 650, width 100, height 50.
            spans.push_back({static_cast<const Texture*>(command.GetTexID()), first, command.ElemCount, base,
                             Rect(clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y)});
        }
    }
    const std::span<const FlatVertex> vertices(pass.vertices);
    const std::span<const uint32_t> indices(pass.indices);
    for (const Span& span : spans) {
        DrawCall call;
        call.material = pass.material.Get();
        call.texture = span.texture;
        call.vertices = vertices.subspan(span.firstVertex);
        call.indices = indices.subspan(span.firstIndex, span.indexCount);
        call.scissor = span.scissor;
        pass.calls.push_back(call);
    }
    // Quads are added after ImGui's lists whatever the order in which they were asked for. They
    // carry no indices, just four vertices for each quad, and no scissor.
    for (const Pass::QuadBatch& batch : pass.quads) {
        DrawCall call;
        call.material = batch.material.Get();
        call.vertices = std::span<const FlatVertex>(pass.quadVertices).subspan(batch.first, batch.count);
        pass.calls.push_back(call);
    }
}

void SubmitLists(DrawList& list) {
    for (const DrawCall& call : ThePass().calls) list.Add(call);
}

void EnsurePassForHooks() {
    if (!ThePass().running) StartPass();
}

// Ends the frame's pass. Hooks run first, while controls can still be added, and a pass is started
// for them if no control has done so.
void FinishPass() {
    Pass& pass = ThePass();
    if (OnGUI()) {
        EnsurePassForHooks();
        OnGUI()();
    }
    if (pass.running) {
        // ImGui's current context is global and other code has run since StartPass, so it is
        // chosen again before the pass is closed.
        ImGui::SetCurrentContext(pass.context);
        // This closes the screens' own window, and whatever a hook left open when it threw: the hook's failure has
        // been logged already.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
        ImGui::Render();
        KeepDrawLists(*ImGui::GetDrawData());
        pass.typing = ImGui::GetIO().WantTextInput;
        // A canvas field may be taking the keyboard: end only the typing that a control of these passes began.
        if (pass.typing && !Input::IsTextInputActive()) {
            Input::StartTextInput(Vector2(ImGui::GetIO().MousePos.x, ImGui::GetIO().MousePos.y));
            pass.beganTyping = true;
        } else if (!pass.typing && std::exchange(pass.beganTyping, false) && Input::IsTextInputActive()) {
            Input::StopTextInput();
        }
        // Published only now, so LastPass, FindInLastPass and the press tests see whole passes and
        // not one still being filled.
        pass.lastControls = std::move(pass.controls);
        pass.lastPressable = std::move(pass.pressable);
        pass.running = false;
    } else if (pass.context) {
        // No pass ran this frame: without this, the old picture would be drawn again and its
        // controls would go on taking presses.
        pass.calls.clear();
        pass.lastControls.clear();
        pass.lastPressable.clear();
    }
    // Raised whether or not a pass ran.
    AfterRender()();
}

/// A frame with screens starts its pass as soon as the input is read, so that the last pass decides who gets a
/// press.
void StartPassIfScreens() {
    // Controls asked for between frames already started this frame's pass.
    if (ThePass().context && !ThePass().running) Guarded("the developer screens", StartPass);
}

void Register() {
    // A static local's initialiser runs once, so a repeated call cannot add the listener or the
    // layer twice.
    static const bool registered = [] {
        Input::AddReadListener(StartPassIfScreens);
        Display::AddScreenLayer(SubmitLists);
        return true;
    }();
    static_cast<void>(registered);
}

// Initialising this constant is what calls Register, at program start.
const bool kRegistered = (Register(), true);

}  // namespace

FRAME_SYSTEM(Phase::Draw, FinishPass, kBeforeShowing);

namespace detail {

void EnsurePass() {
    if (!ThePass().running) StartPass();
}

// The rectangle and text are read before the control is moved into the list; after the move they
// may be gone.
void Record(Control control, bool takesPress) {
    if (takesPress) ThePass().pressable.push_back(control.rect);
    NoteGlyphs(control.text);
    ThePass().controls.push_back(std::move(control));
}

void RecordPressable(const Rect& rect) { ThePass().pressable.push_back(rect); }

// DecodeNext moves the offset on by one character. Control characters such as line breaks are
// passed over. U+00E9 is among the first glyphs and changes nothing, while U+4E2D, when first met,
// marks the font for a rebuild at the next StartPass; the current pass still draws with the old
// font.
void NoteGlyphs(std::string_view text) {
    Pass& pass = ThePass();
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = Text::DecodeNext(text, offset);
        if (character >= kFirstGlyphs[0].first && pass.glyphs.insert(character).second) pass.glyphsChanged = true;
    }
}

float AtlasFontSize() { return kAtlasFontSize; }

// A reference into the shared state: a change affects the controls that follow and lasts until it
// is set back or the next pass starts.
PassColors& Colors() { return ThePass().colors; }

}  // namespace detail

// Takes positions as shares of the screen with y upwards: on a screen 800 wide, x 0.25 becomes
// 200. Only whole quads are kept, so of 10 vertices the last 2 are dropped.
void DrawQuads(const Ref<Material>& material, std::span<const FlatVertex> vertices) {
    detail::EnsurePass();
    Pass& pass = ThePass();
    const Vector2 size = ScreenSize();
    pass.quads.push_back({material, pass.quadVertices.size(), vertices.size() / 4 * 4});
    for (FlatVertex vertex : vertices.first(vertices.size() / 4 * 4)) {
        vertex.position = Vector3(vertex.position.x * size.x, vertex.position.y * size.y, vertex.position.z);
        pass.quadVertices.push_back(vertex);
    }
}

// Made on first use, so hooks can be added from other files' static initialisers whatever order
// those run in.
Event<>& OnGUI() {
    static auto* event = new Event<>;
    return *event;
}

Event<>& AfterRender() {
    static auto* event = new Event<>;
    return *event;
}

void AddGlyphs(std::string_view text) { detail::NoteGlyphs(text); }

// The list behind this reference is replaced when a pass ends; copy what must last longer.
const std::vector<Control>& LastPass() { return ThePass().lastControls; }

// Gives a copy of the first match in the order of recording, so the result outlives the pass.
std::optional<Control> FindInLastPass(std::string_view text, bool prefix) {
    for (const Control& control : ThePass().lastControls) {
        if (control.text == text || (prefix && std::string_view(control.text).starts_with(text))) return control;
    }
    return std::nullopt;
}

bool HasInput() { return ThePass().holding; }

// Takes a point from the input's lower left origin and converts it, as the kept rectangles count
// from the top.
bool TakesPressAt(Vector2 pointer) {
    const ImVec2 onScreen = ToScreens(pointer);
    return std::ranges::any_of(ThePass().lastPressable,
                               [&](const Rect& rect) { return rect.Contains(Vector2(onScreen.x, onScreen.y)); });
}

}  // namespace engine::ImmediateGui
