#include "support/ScreenFit.h"

#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/draw/CanvasContents.h"
#include "ui/hud/TextPreset.h"

using namespace engine;

namespace ScreenFit {
namespace {

constexpr float kUnseenAlpha = 0.05f;
constexpr float kSlack = 1;          // pixels, for rounding
constexpr float kSizeSlack = 0.05f;  // pixels
constexpr float kOverlapSlack = 3;   // pixels that two texts may share, for their outlines
constexpr float kOpaqueAlpha = 0.95f;

/// A text, a control or an opaque picture as drawn, in the order of drawing.
struct Drawn {
    enum Kind { kText, kControl, kPicture };

    const Graphic* graphic = nullptr;
    Kind kind = kText;
    std::vector<Rect> boxes;  // on the screen: each character of a text, or the whole rectangle
    bool opaque = false;
};

/// Where a canvas shows its own space on the screen.
class CanvasView {
public:
    explicit CanvasView(const Canvas& canvas)
        : m_camera(canvas.WorldCamera()), m_canvasToWorld(canvas.GetTransform()->LocalToWorld()) {
        m_contents.Gather(canvas);
    }

    const CanvasContents& Contents() const { return m_contents; }

    /// The screen box round a rectangle of the canvas's space.
    Rect OnScreen(const Rect& rect) const {
        Vector2 min(kInfinity), max(-kInfinity);
        for (const Vector2& corner :
             {rect.Min(), rect.Max(), Vector2(rect.x, rect.YMax()), Vector2(rect.XMax(), rect.y)}) {
            const Vector2 point = WorldToScreen(m_camera, Vector3(m_canvasToWorld * Vector4(corner, 0, 1)));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        return Rect::FromMinMax(min, max);
    }

    /// Screen pixels for each unit of an object's own space, upwards.
    float PixelsPerUnit(const Transform& transform) const {
        const Matrix4 toWorld = transform.LocalToWorld();
        const auto screen = [&](Vector2 local) {
            return WorldToScreen(m_camera, Vector3(toWorld * Vector4(local, 0, 1)));
        };
        return Distance(screen(kZero2), screen({0, 1}));
    }

private:
    Handle<Camera> m_camera;
    Matrix4 m_canvasToWorld;
    CanvasContents m_contents;
};

bool IsDrawn(const Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled() || canvas.GetMode() == Canvas::Mode::World) return false;
    return Canvas::RootOf(canvas) == &canvas || canvas.OverridesSorting();
}

std::string Describe(const Graphic& graphic) {
    std::string text = graphic.GetTransform()->Path();
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) text += " \"" + label->GetText() + "\"";
    return text;
}

std::string DescribeBox(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.x, box.y, box.XMax(), box.YMax());
}

bool Inside(const Rect& box, const Rect& screen) {
    return box.x >= screen.x - kSlack && box.y >= screen.y - kSlack && box.XMax() <= screen.XMax() + kSlack &&
           box.YMax() <= screen.YMax() + kSlack;
}

/// The part of a rectangle of the canvas's space that its mask lets through; empty when it hides all of it.
std::optional<Rect> Unmasked(const CanvasView& view, const CanvasContents::Item& item, const Rect& rect) {
    if (item.clip == CanvasContents::kUnclipped) return rect;
    const Rect shown = rect.Intersection(view.Contents().Clips()[item.clip].rect);
    if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
    return shown;
}

Drawn CheckLabel(const CanvasView& view, const CanvasContents::Item& item, const Label& label,
                 std::vector<std::string>& faults) {
    const TextLayout& layout = label.Shaped();
    const Matrix4 toCanvas = view.Contents().WorldToCanvas() * label.GetTransform()->LocalToWorld();
    const float pixelsPerUnit = view.PixelsPerUnit(*label.GetTransform());
    const Rect screen(kZero2, Screen::Size());
    float smallest = kInfinity;
    std::optional<Rect> outside;
    Drawn drawn{&label, Drawn::kText, {}, false};
    for (size_t index = 0; index < layout.characters.size(); ++index) {
        const PlacedCharacter& character = layout.characters[index];
        if (!character.glyph.face || character.code <= U' ') continue;
        const std::optional<Rect> shown =
            Unmasked(view, item, CanvasContents::BoxAround(layout.CharacterBox(static_cast<int>(index)), toCanvas));
        if (!shown) continue;
        smallest = std::min(smallest, character.size * pixelsPerUnit);
        const Rect box = view.OnScreen(*shown);
        if (!Inside(box, screen) && !outside) outside = box;
        drawn.boxes.push_back(box);
    }
    if (smallest < kSmallestTextPixels - kSizeSlack) {
        faults.push_back(fmt::format("{} is {:.1f} pixels high", Describe(label), smallest));
    }
    if (outside) faults.push_back(fmt::format("{} reaches {}, off the screen", Describe(label), DescribeBox(*outside)));
    return drawn;
}

/// Whether an opaque picture drawn between two things, and belonging to neither, hides all that they share.
bool Hidden(const std::vector<Drawn>& between, const Drawn& first, const Drawn& second, const Rect& shared) {
    return std::ranges::any_of(between, [&](const Drawn& drawn) {
        if (!drawn.opaque || drawn.boxes.empty()) return false;
        const Handle<Transform> cover = drawn.graphic->GetTransform();
        if (cover->IsChildOf(first.graphic->GetTransform()) || cover->IsChildOf(second.graphic->GetTransform())) {
            return false;
        }
        const Rect& box = drawn.boxes.front();
        return box.x <= shared.x && box.y <= shared.y && box.XMax() >= shared.XMax() && box.YMax() >= shared.YMax();
    });
}

/// Points and names that float through the world pass over everything by design, and a caption or a badge belongs on
/// its control.
bool MayOverlap(const Drawn& one, const Drawn& other) {
    const auto floats = [](const Drawn& drawn) {
        const Handle<TextPreset> preset = drawn.graphic->GetComponent<TextPreset>();
        return preset && (preset->m_velocity != Vector3(0) || preset->m_target);
    };
    if (one.kind == Drawn::kPicture || other.kind == Drawn::kPicture || floats(one) || floats(other)) return true;
    const Handle<Transform> first = one.graphic->GetTransform(), second = other.graphic->GetTransform();
    return first->IsChildOf(second) || second->IsChildOf(first);
}

/// Whether something lies wholly on a control drawn before it, as a card's name and buttons lie on the card.
bool LiesOn(const Drawn& above, const Drawn& below) {
    if (below.kind != Drawn::kControl) return false;
    const Rect& base = below.boxes.front();
    return std::ranges::all_of(above.boxes, [&](const Rect& box) {
        return box.x >= base.x - kSlack && box.y >= base.y - kSlack && box.XMax() <= base.XMax() + kSlack &&
               box.YMax() <= base.YMax() + kSlack;
    });
}

/// Texts and controls that are drawn over each other, where nothing opaque comes between them.
void CheckOverlaps(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    for (auto first = drawn.begin(); first != drawn.end(); ++first) {
        for (auto second = first + 1; second != drawn.end(); ++second) {
            if (MayOverlap(*first, *second) || LiesOn(*second, *first)) continue;
            const auto shares = [&](const Rect& one) {
                return std::ranges::any_of(second->boxes, [&](const Rect& other) {
                    const Rect shared = one.Intersection(other);
                    return shared.width > kOverlapSlack && shared.height > kOverlapSlack &&
                           !Hidden({first + 1, second}, *first, *second, shared);
                });
            };
            if (std::ranges::any_of(first->boxes, shares)) {
                faults.push_back(Describe(*second->graphic) + " is drawn over " + Describe(*first->graphic));
            }
        }
    }
}

std::optional<Rect> ScreenBoxOf(const CanvasView& view, const CanvasContents::Item& item, const Graphic& graphic) {
    const Matrix4 toCanvas = view.Contents().WorldToCanvas() * graphic.GetTransform()->LocalToWorld();
    const std::optional<Rect> shown =
        Unmasked(view, item, CanvasContents::BoxAround(graphic.GetRectTransform()->LocalRect(), toCanvas));
    if (!shown) return std::nullopt;
    return view.OnScreen(*shown);
}

bool CoversMostOfTheScreen(const Rect& box) {
    const Rect shown = box.Intersection(Rect(kZero2, Screen::Size()));
    return shown.width * shown.height > Screen::Width() * Screen::Height() / 4.0f;
}

/// An interactable control, as drawn.
std::optional<Drawn> CheckControl(const CanvasView& view, const CanvasContents::Item& item, const Graphic& graphic,
                                  std::vector<std::string>& faults) {
    const Handle<Selectable> control = graphic.GetComponent<Selectable>();
    if (!control || !control->IsInteractable()) return std::nullopt;
    const std::optional<Rect> box = ScreenBoxOf(view, item, graphic);
    if (!box) return std::nullopt;
    if (!Inside(*box, Rect(kZero2, Screen::Size()))) {
        faults.push_back(fmt::format("{} reaches {}, off the screen", Describe(graphic), DescribeBox(*box)));
    }
    return Drawn{&graphic, Drawn::kControl, {*box}, false};
}

}  // namespace

std::vector<std::string> Faults() {
    Canvas::ForceUpdate();
    std::vector<std::string> faults;
    for (const Handle<Canvas>& canvas : FindComponents<Canvas>()) {
        if (!IsDrawn(*canvas)) continue;
        const CanvasView view(*canvas);
        std::vector<Drawn> drawn;
        for (const CanvasContents::Item& item : view.Contents().Items()) {
            if (!item.graphic || !item.graphic->IsActiveAndEnabled()) continue;
            const Graphic& graphic = *item.graphic;
            const float alpha = item.alpha * graphic.GetColor().a * graphic.Tint().a;
            if (alpha < kUnseenAlpha) continue;
            if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
                drawn.push_back(CheckLabel(view, item, *label, faults));
                continue;
            }
            const bool picture = dynamic_cast<const Image*>(&graphic) != nullptr;
            std::optional<Drawn> control = CheckControl(view, item, graphic, faults);
            if (!control && picture) {
                if (const std::optional<Rect> box = ScreenBoxOf(view, item, graphic)) {
                    control = Drawn{&graphic, Drawn::kPicture, {*box}, false};
                }
            }
            if (!control) continue;
            control->opaque = picture && alpha >= kOpaqueAlpha;
            if (control->kind == Drawn::kControl && CoversMostOfTheScreen(control->boxes.front())) {
                control->kind = Drawn::kPicture;  // a backdrop that takes taps, which everything lies over
            }
            drawn.push_back(*control);
        }
        CheckOverlaps(drawn, faults);
    }
    return faults;
}

}  // namespace ScreenFit
