#include "support/ScreenFit.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>

#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/draw/CanvasContents.h"
#include "engine/ui/draw/UIAtlas.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/FontFace.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/duel/Menu_PVP.h"
#include "regional/duel/Menu_PVPResult.h"
#include "regional/duel/SharkLoader.h"
#include "regional/shell/menus/QRVMenu.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "regional/store/PackButtons.h"
#include "ui/framework/UIPopup.h"
#include "ui/hud/TextPreset.h"

using namespace engine;

namespace ScreenFit {
namespace {

constexpr float kUnseenAlpha = 0.05f;
constexpr float kSlack = 1;          // pixels, for rounding
constexpr float kSizeSlack = 0.05f;  // pixels
constexpr float kInkSlack = 2;       // pixels that a glyph's ink may reach past its box, for antialiasing
constexpr float kOverlapSlack = 3;   // pixels that two texts may share, for their outlines
constexpr float kOpaqueAlpha = 0.95f;
constexpr float kMostlyShown = 0.5f;   // of a control, which then looks whole enough to be missing its text
constexpr float kBadgeGraze = 0.25f;   // of a character or a control, which a badge over it may cover unseen
constexpr float kWrittenOnHeight = 2;  // characters' heights, the least of a picture that a text is written on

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

bool Inside(const Rect& box, const Rect& screen, float slack = kSlack) {
    return box.x >= screen.x - slack && box.y >= screen.y - slack && box.XMax() <= screen.XMax() + slack &&
           box.YMax() <= screen.YMax() + slack;
}

/// The part of a rectangle of the canvas's space that its mask lets through; empty when it hides all of it.
std::optional<Rect> Unmasked(const CanvasView& view, const CanvasContents::Item& item, const Rect& rect) {
    if (item.clip == CanvasContents::kUnclipped) return rect;
    const Rect shown = rect.Intersection(view.Contents().Clips()[item.clip].rect);
    if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
    return shown;
}

/// Where a character's glyph draws its ink, in the label's own space: its distance field's box without the spread.
std::optional<Rect> InkOf(const PlacedCharacter& character) {
    const Rect& field = UIAtlas::Shared().GlyphRegion(character.glyph).box;
    if (field.width <= 0 || field.height <= 0) return std::nullopt;
    const Vector2 spread(FontFace::kSpread);
    return Rect(character.pen + (field.Min() + spread) * character.size,
                (field.Size() - 2.0f * spread) * character.size);
}

/// The nearest interactable control that holds a text, as a button holds its caption.
Handle<Selectable> ControlHolding(const Label& label) {
    for (Handle<Transform> step = label.GetTransform()->Parent(); step; step = step->Parent()) {
        if (const Handle<Selectable> control = step->GetComponent<Selectable>(); control && control->IsInteractable()) {
            return control;
        }
    }
    return {};
}

/// The share of a graphic's rectangle that its mask lets through.
float ShownShare(const CanvasView& view, const CanvasContents::Item& item, const Graphic& graphic) {
    const Matrix4 toCanvas = view.Contents().WorldToCanvas() * graphic.GetTransform()->LocalToWorld();
    const Rect whole = CanvasContents::BoxAround(graphic.GetRectTransform()->LocalRect(), toCanvas);
    const std::optional<Rect> shown = Unmasked(view, item, whole);
    if (!shown || whole.width <= 0 || whole.height <= 0) return 0;
    return shown->width * shown->height / (whole.width * whole.height);
}

Rect BoxIn(const RectTransform& object, const Transform& space);
std::optional<Rect> InkOnCanvas(const Label& label, const Matrix4& toCanvas);

/// The scroll view whose content holds a graphic, if one does.
Handle<ScrollView> ScrollingContentOf(const Graphic& graphic) {
    for (Handle<ScrollView> scroll = graphic.GetComponentInParent<ScrollView>(); scroll;) {
        if (scroll->content && scroll->Viewport() && graphic.GetTransform()->IsChildOf(scroll->content)) return scroll;
        const Handle<Transform> above = scroll->GetTransform()->Parent();
        scroll = above ? above->GetComponentInParent<ScrollView>() : Handle<ScrollView>();
    }
    return {};
}

/// Whether the scroll view can bring a box of its content whole into the window that the masks over it leave, as the
/// wheel, a drag or the keys would: on an axis that scrolls, the content moves as far as it covers the view, or, where
/// it is smaller, stands where the view puts it; on the others, it stays where it is. `box` and `window` are in the
/// space of the content's parent.
bool ScrollsIntoView(const ScrollView& scroll, const Rect& box, const Rect& window, float slack) {
    const Transform& space = *scroll.content->Parent();
    const Rect view = BoxIn(*scroll.Viewport(), space);
    const Rect body = BoxIn(*scroll.content, space);
    for (const int axis : {0, 1}) {
        float least = 0, most = 0;
        if (axis == 0 ? scroll.horizontal : scroll.vertical) {
            const float hidden = std::max(body.Size()[axis] - view.Size()[axis], 0.0f);
            const float spare = std::max(view.Size()[axis] - body.Size()[axis], 0.0f);
            most = view.Min()[axis] - body.Min()[axis] + spare * scroll.content->Pivot()[axis];
            least = most - hidden;
        }
        // The moves that show the box whole on this axis.
        const float from = window.Min()[axis] - box.Min()[axis] - slack;
        const float to = window.Max()[axis] - box.Max()[axis] + slack;
        if (std::max(from, least) > std::min(to, most)) return false;
    }
    return true;
}

/// The window that the masks over a scroll view leave of its view, in the space of its content's parent: its viewport,
/// and every mask that holds the scroll view.
Rect WindowOf(const ScrollView& scroll) {
    const Transform& space = *scroll.content->Parent();
    Rect window = BoxIn(*scroll.Viewport(), space);
    for (Handle<Transform> step = scroll.Viewport(); step; step = step->Parent()) {
        const Handle<Mask> mask = step->GetComponent<Mask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        const Matrix4 toSpace = space.WorldToLocal() * step->LocalToWorld();
        window = window.Intersection(CanvasContents::BoxAround(mask->ClipRect(), toSpace));
    }
    return window;
}

/// Each text and each control that a scroll view's content holds lies where the view can bring it whole into the window
/// that its masks leave: none is left where the wheel, a drag or the keys do not reach it, as the lower half of a
/// column that the view does not scroll far enough for, or the end of a row wider than the content that it lies in.
void CheckScrollViewsReachTheirContent(std::vector<std::string>& faults) {
    for (const Handle<ScrollView>& scroll : FindComponents<ScrollView>()) {
        if (!scroll->IsActiveAndEnabled() || !scroll->content || !scroll->Viewport()) continue;
        const Handle<Canvas> canvas = scroll->GetComponentInParent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        const Transform& space = *scroll->content->Parent();
        const Rect window = WindowOf(*scroll);
        // As many of the space's units as the pixels that an outline may spill over.
        const CanvasView view(*canvas);
        const float pixelsPerUnit = view.PixelsPerUnit(space);
        const float slack = pixelsPerUnit > 0 ? kOverlapSlack / pixelsPerUnit : 0;
        for (const Handle<Graphic>& graphic : scroll->content->GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a < kUnseenAlpha) continue;
            if (ScrollingContentOf(*graphic) != scroll) continue;  // a nested view's own
            const Matrix4 toSpace = space.WorldToLocal() * graphic->GetTransform()->LocalToWorld();
            std::optional<Rect> box;
            if (const auto* label = dynamic_cast<const Label*>(graphic.Get())) {
                box = InkOnCanvas(*label, toSpace);
            } else if (const Handle<Selectable> control = graphic->GetComponent<Selectable>();
                       control && control->IsInteractable()) {
                box = CanvasContents::BoxAround(graphic->GetRectTransform()->LocalRect(), toSpace);
            }
            if (!box || ScrollsIntoView(*scroll, *box, window, slack)) continue;
            faults.push_back(fmt::format(
                "{} lies at {} where its scroll view {} cannot bring it into the window {} that its masks leave, "
                "with its content at {} in its view {}",
                Describe(*graphic), DescribeBox(*box), scroll->GetTransform()->Path(), DescribeBox(window),
                DescribeBox(BoxIn(*scroll->content, space)), DescribeBox(BoxIn(*scroll->Viewport(), space))));
        }
    }
}

/// What a text draws, as it draws it.
std::string DrawnText(const TextLayout& layout) {
    std::u32string characters;
    for (const PlacedCharacter& character : layout.characters) characters.push_back(character.code);
    return Text::Encode(characters);
}

/// Whether a text is drawn cut short to fit its box, with or without a mark at its end: a name or a caption is shown
/// whole or laid out anew, never cut to "…".
bool CutShort(const Label& label) {
    const std::vector<PlacedCharacter>& characters = label.Shaped().characters;
    if (label.Overflow() == TextOverflow::Show || label.GetText().empty()) return false;
    const std::string& text = label.GetText();
    if (!characters.empty() && characters.back().code == U'\u2026' && !text.ends_with("\u2026")) return true;
    return !label.IsRichText() && characters.size() < static_cast<size_t>(Text::Length(text));
}

/// Reads a text's characters as drawn. Besides its size and the window's edges, the ink of its glyphs must stay in
/// the label's own rectangle, which is what the layout of the screen made room for, and a mask may hide the whole
/// text or none of it, but never cut it, unless it scrolls there, nor hide the caption of a control that it shows.
Drawn CheckLabel(const CanvasView& view, const CanvasContents::Item& item, const Label& label,
                 std::vector<std::string>& faults) {
    const TextLayout& layout = label.Shaped();
    const Matrix4 toCanvas = view.Contents().WorldToCanvas() * label.GetTransform()->LocalToWorld();
    const float pixelsPerUnit = view.PixelsPerUnit(*label.GetTransform());
    const Rect screen(kZero2, Screen::Size());
    float smallest = kInfinity;
    std::optional<Rect> outside, leaves;
    int shown = 0, hidden = 0, cut = 0;
    Drawn drawn{&label, Drawn::kText, {}, false};
    if (pixelsPerUnit <= 0) return drawn;  // scaled to nothing, so not drawn at all
    const Rect own = label.GetRectTransform()->LocalRect();
    const float inkSlack = kInkSlack / pixelsPerUnit;
    for (size_t index = 0; index < layout.characters.size(); ++index) {
        const PlacedCharacter& character = layout.characters[index];
        if (!character.glyph.face || character.code <= U' ') continue;
        const std::optional<Rect> ink = InkOf(character);
        if (ink && !leaves && !Inside(*ink, own, inkSlack))
            leaves = view.OnScreen(CanvasContents::BoxAround(*ink, toCanvas));
        const Rect inkOnCanvas =
            CanvasContents::BoxAround(ink.value_or(layout.CharacterBox(static_cast<int>(index))), toCanvas);
        const std::optional<Rect> inkShown = Unmasked(view, item, inkOnCanvas);
        if (!inkShown) {
            ++hidden;
            continue;
        }
        ++shown;
        if (inkShown->width < inkOnCanvas.width - inkSlack || inkShown->height < inkOnCanvas.height - inkSlack) ++cut;
        const std::optional<Rect> box =
            Unmasked(view, item, CanvasContents::BoxAround(layout.CharacterBox(static_cast<int>(index)), toCanvas));
        smallest = std::min(smallest, character.size * pixelsPerUnit);
        const Rect inkBox = view.OnScreen(*inkShown);
        if (!Inside(inkBox, screen) && !outside) outside = inkBox;
        drawn.boxes.push_back(view.OnScreen(box.value_or(*inkShown)));
    }
    if (smallest < kSmallestTextPixels - kSizeSlack) {
        faults.push_back(fmt::format("{} is {:.1f} pixels high", Describe(label), smallest));
    }
    if (outside) faults.push_back(fmt::format("{} reaches {}, off the screen", Describe(label), DescribeBox(*outside)));
    if (leaves) {
        faults.push_back(fmt::format("{} draws {} out of its own box {}", Describe(label), DescribeBox(*leaves),
                                     DescribeBox(view.OnScreen(CanvasContents::BoxAround(own, toCanvas)))));
    }
    if (CutShort(label)) {
        faults.push_back(fmt::format("{} is cut short to \"{}\"", Describe(label), DrawnText(layout)));
    }
    if ((cut > 0 || (shown > 0 && hidden > 0)) && !ScrollingContentOf(label)) {
        faults.push_back(fmt::format("{} is cut by its mask", Describe(label)));
    } else if (shown == 0 && hidden > 0) {
        const Handle<Selectable> control = ControlHolding(label);
        const Handle<Graphic> face = control ? control->GetComponent<Graphic>() : Handle<Graphic>();
        if (face && face->IsActiveAndEnabled() && ShownShare(view, item, *face) >= kMostlyShown) {
            faults.push_back(fmt::format("{} shows, but its mask hides its text {}", Describe(*face), Describe(label)));
        }
    }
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

/// Points and names that float through the world pass over everything by design, and so do the icons beside them.
bool Floats(const Drawn& drawn) {
    const Handle<TextPreset> preset = drawn.graphic->GetComponentInParent<TextPreset>();
    return preset && (preset->m_velocity != Vector3(0) || preset->m_target);
}

/// Floating texts and pictures may overlap anything, and a caption or a badge belongs on its control.
bool MayOverlap(const Drawn& one, const Drawn& other) {
    if (one.kind == Drawn::kPicture || other.kind == Drawn::kPicture || Floats(one) || Floats(other)) return true;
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

bool IsBackdrop(const Drawn& drawn);

/// Texts and controls that are drawn over each other, where nothing opaque comes between them. What a popup's
/// backdrop dims lies behind the popup, which may cover it.
void CheckOverlaps(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    for (auto first = drawn.begin(); first != drawn.end(); ++first) {
        for (auto second = first + 1; second != drawn.end(); ++second) {
            if (IsBackdrop(*second)) break;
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

/// A picture over most of the screen, such as the dimmed backdrop of a popup, which everything drawn before it lies
/// behind.
bool IsBackdrop(const Drawn& drawn) {
    return drawn.kind == Drawn::kPicture && !drawn.boxes.empty() && CoversMostOfTheScreen(drawn.boxes.front());
}

/// The pixels of the sprites on the screen, read once for each look at it.
class SpritePixels {
public:
    /// Whether a picture shows its colour at this point of the screen, rather than letting what lies under it through.
    /// A sprite drawn in nine slices counts as opaque between its borders only, whose corners are often round; but a
    /// badge, which carries a word of its own and is mostly border, is read through its slices, whose borders keep
    /// their size while the middle stretches, and so is the middle of a frame, which is empty.
    bool ShowsAt(const Drawn& picture, Vector2 point) {
        const auto* image = dynamic_cast<const Image*>(picture.graphic);
        const Ref<Sprite> sprite = image ? image->ShownSprite() : Ref<Sprite>();
        if (!sprite || !sprite->texture) return true;  // a plain rectangle of its colour
        const Rect& box = picture.boxes.front();
        const Vector2 size = image->GetRectTransform()->LocalRect().Size();
        Vector2 local = (point - box.Min()) / box.Size() * size;
        if (image->ImageType() != Image::Type::Simple && sprite->HasBorder()) {
            const Insets borders = image->BordersFor(size);
            if (IsBadge(*image)) return Opaque(*sprite, SlicedPoint(*sprite, borders, size, local));
            const bool between = local.x >= borders.left && local.x <= size.x - borders.right &&
                                 local.y >= borders.bottom && local.y <= size.y - borders.top;
            return between && (!IsHollow(*sprite) || Opaque(*sprite, SlicedPoint(*sprite, borders, size, local)));
        }
        Vector2 drawn = size;
        if (image->PreservesAspect()) {
            const Vector2 natural = sprite->Size();
            drawn = natural * std::min(size.x / natural.x, size.y / natural.y);
            local -= (size - drawn) * image->GetRectTransform()->Pivot();
            if (local.x < 0 || local.y < 0 || local.x > drawn.x || local.y > drawn.y) return false;
        }
        return Opaque(*sprite, glm::fract(local / drawn * 0.9999f) * sprite->Size());
    }

    /// A small picture that carries a word of its own, hardly taller than the word.
    static bool IsBadge(const Image& image) {
        const float height = image.GetRectTransform()->LocalRect().height;
        const std::vector<Handle<Transform>> children = image.GetTransform()->Children();
        return std::ranges::any_of(children, [height](const Handle<Transform>& child) {
            const Handle<Label> word = child->GetComponent<Label>();
            return word && word->IsActiveAndEnabled() && !word->GetText().empty() &&
                   height <= kBadgeHeightPerWord * word->FontSize();
        });
    }

private:
    static constexpr float kShownAlpha = 0.5f;

    /// Whether a sprite drawn in nine slices is a frame, with nothing in its middle, as a marker round a reel's row.
    bool IsHollow(const Sprite& sprite) { return !Opaque(sprite, sprite.Size() * 0.5f); }
    static constexpr float kBadgeHeightPerWord = 2.5f;

    /// The point of the sprite, in its own units, that a point of a picture drawn in nine slices shows.
    static Vector2 SlicedPoint(const Sprite& sprite, const Insets& drawn, Vector2 size, Vector2 local) {
        const Vector2 natural = sprite.Size();
        const Vector2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
        const Vector2 drawnLow(drawn.left, drawn.bottom), drawnHigh(drawn.right, drawn.top);
        Vector2 shown;
        for (const int axis : {0, 1}) {
            const float at = local[axis], middle = size[axis] - drawnLow[axis] - drawnHigh[axis];
            if (at < drawnLow[axis]) {
                shown[axis] = drawnLow[axis] > 0 ? at / drawnLow[axis] * low[axis] : 0;
            } else if (at > size[axis] - drawnHigh[axis]) {
                const float fromEnd = size[axis] - at;
                shown[axis] = natural[axis] - (drawnHigh[axis] > 0 ? fromEnd / drawnHigh[axis] * high[axis] : 0);
            } else {
                const float through = middle > 0 ? (at - drawnLow[axis]) / middle : 0.5f;
                shown[axis] = low[axis] + through * (natural[axis] - low[axis] - high[axis]);
            }
        }
        return shown;
    }

    /// Whether the sprite is opaque at that point of its own units.
    bool Opaque(const Sprite& sprite, Vector2 point) {
        const Bitmap& pixels = PixelsOf(*sprite.texture);
        if (pixels.bytes.empty()) return true;
        const Vector2 texel = sprite.rect.Min() + point / sprite.Size() * sprite.rect.Size();
        const int x = std::clamp(static_cast<int>(texel.x), 0, pixels.width - 1);
        const int y = std::clamp(static_cast<int>(texel.y), 0, pixels.height - 1);
        return pixels.Pixel(x, y).a >= kShownAlpha;
    }

    const Bitmap& PixelsOf(const Texture& texture) {
        const auto [place, added] = m_pixels.try_emplace(&texture);
        if (added) place->second = texture.ReadBack();
        return place->second;
    }

    std::map<const Texture*, Bitmap> m_pixels;
};

/// Whether a picture shows its colour anywhere in this part of the screen, by a grid of points over it.
bool ShowsIn(SpritePixels& sprites, const Drawn& picture, const Rect& part) {
    constexpr int kSteps = 5;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            const Vector2 at = part.Min() + part.Size() * (Vector2(column, row) + 0.5f) / static_cast<float>(kSteps);
            if (sprites.ShowsAt(picture, at)) return true;
        }
    }
    return false;
}

/// Whether a picture belongs on a text or a control: a part of it, or, for a control, a part of what holds it that
/// is not laid out beside it, as a card's pictures lie over the card's whole-card button and a track's marks over its
/// bar. What a column or a row lays out beside it, such as another button of the same column, covers it as anything
/// would.
bool DrawnOn(const Drawn& control, const Drawn& cover) {
    const Handle<Transform> under = control.graphic->GetTransform(), over = cover.graphic->GetTransform();
    if (under->IsChildOf(over) || over->IsChildOf(under)) return true;
    const Handle<Transform> holder = under->Parent();
    return control.kind == Drawn::kControl && holder && over->IsChildOf(holder) && !holder->GetComponent<LayoutGroup>();
}

/// Whether each character or the rectangle of a text or a control lies inside a picture, as a button on its panel.
bool LiesWhollyOn(const Drawn& over, const Drawn& picture) {
    const Rect& base = picture.boxes.front();
    return std::ranges::all_of(over.boxes, [&](const Rect& box) { return Inside(box, base); });
}

/// The box round an object's rectangle in the space of another.
Rect BoxIn(const RectTransform& object, const Transform& space) {
    const Matrix4 toSpace = space.WorldToLocal();
    Vector2 min(kInfinity), max(-kInfinity);
    for (const Vector3& corner : object.WorldCorners()) {
        const Vector2 point(toSpace * Vector4(corner, 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

/// Whether a row, a column or a grid gives an object its place.
bool PlacedByItsGroup(const Handle<RectTransform>& object) {
    const Handle<Transform> parent = object->Parent();
    const Handle<LayoutGroup> group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    if (!group || !group->IsActiveAndEnabled()) return false;
    const std::vector<Handle<RectTransform>> children = group->LayoutChildren();
    return std::ranges::find(children, object) != children.end();
}

/// Whether a picture is the backing of an object that holds it and a text or a control, as a popup's panel is of its
/// frame, on which the text or the control stands by design even where it reaches past the panel's edge: a ribbon, a
/// close button or a row of buttons hung at the panel's foot is placed there by hand. What a row, a column or a grid
/// has pushed past the edge, for want of room, is not: the last rows of a body taller than its popup hang out of it.
bool BacksWhatHoldsIt(const Graphic& picture, const Handle<Transform>& over, const Handle<Transform>& holder) {
    const Handle<RectTransform> frame = RectTransform::Of(*holder);
    if (!frame) return false;
    const Rect backing = BoxIn(*picture.GetRectTransform(), *holder);
    if (!Inside(frame->LocalRect(), backing)) return false;
    Handle<RectTransform> outermost;  // of what holds the text or the control and leaves the backing
    for (Handle<Transform> step = over; step && step != holder; step = step->Parent()) {
        const Handle<RectTransform> each = RectTransform::Of(*step);
        if (each && !Inside(BoxIn(*each, *holder), backing)) outermost = each;
    }
    return !outermost || !PlacedByItsGroup(outermost);
}

/// Whether a picture is a text's or a control's own: what it lies on or in, a part of what holds it, a picture that
/// it lies on wholly, as a button lies on a panel, or the backing of what holds both.
bool IsOwnBackground(const Drawn& over, const Drawn& picture) {
    const Handle<Transform> above = over.graphic->GetTransform(), below = picture.graphic->GetTransform();
    if (above->IsChildOf(below) || below->IsChildOf(above)) return true;
    // A text or a control belongs with the object that holds its control, as a badge's number and a timer belong with
    // their button's object, beside the button's face.
    Handle<Transform> owner = above;
    for (Handle<Transform> step = above; step; step = step->Parent()) {
        const auto holdsAControl = [](const Handle<Transform>& each) { return bool(each->GetComponent<Selectable>()); };
        if (holdsAControl(step) || std::ranges::any_of(step->Children(), holdsAControl)) {
            owner = step;
            break;
        }
    }
    if (below->IsChildOf(owner)) return true;
    const Handle<Transform> holder = owner->Parent();
    if (holder && below->IsChildOf(holder) && !holder->GetComponent<LayoutGroup>()) return true;
    if (LiesWhollyOn(over, picture)) return true;
    // The nearest object that holds both.
    Handle<Transform> both = above->Parent();
    while (both && !below->IsChildOf(both)) both = both->Parent();
    return both && BacksWhatHoldsIt(*picture.graphic, above, both);
}

/// Whether an opaque picture or control, or a translucent panel, drawn after a text or a control and not a part of
/// it, covers some of its characters or of its rectangle, as a panel drawn over a button's top would, or a glass panel
/// that dims a button of another column. Behind a backdrop they belong to the screen under a popup, which may well be
/// covered.
void CheckCovered(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    SpritePixels sprites;
    for (auto under = drawn.begin(); under != drawn.end(); ++under) {
        if (under->kind == Drawn::kPicture || Floats(*under)) continue;
        for (auto cover = under + 1; cover != drawn.end() && !IsBackdrop(*cover); ++cover) {
            if (Floats(*cover)) continue;
            const bool translucent = !cover->opaque && cover->kind == Drawn::kPicture;
            if ((!cover->opaque && !translucent) || DrawnOn(*under, *cover)) continue;
            // A see-through mark beside a text, such as the stroke across an old price, is a part of what holds both.
            if (translucent && IsOwnBackground(*under, *cover)) continue;
            // A badge's round ends may graze the room about a word's letters; it must cover a good part of one.
            const auto* image = dynamic_cast<const Image*>(cover->graphic);
            const bool badge = image && SpritePixels::IsBadge(*image);
            std::optional<Rect> hidden;
            for (const Rect& character : under->boxes) {
                const Rect shared = character.Intersection(cover->boxes.front());
                const Vector2 least =
                    badge ? glm::max(Vector2(kOverlapSlack), character.Size() * kBadgeGraze) : Vector2(kOverlapSlack);
                if (shared.width <= least.x || shared.height <= least.y) continue;
                if (ShowsIn(sprites, *cover, shared)) {
                    hidden = shared;
                    break;
                }
            }
            if (hidden) {
                faults.push_back(fmt::format("{} is hidden under {}{} at {}", Describe(*under->graphic),
                                             translucent ? "the translucent " : "", Describe(*cover->graphic),
                                             DescribeBox(*hidden)));
                break;
            }
        }
    }
}

/// Where a text that is written on an opaque picture of its own, starting on it, leaves it: the box of its first
/// character whose middle lies off the picture. A text starts on a picture where its first character lies wholly on it
/// and the picture is well taller than the character, as a card or a panel is; a caption laid across the edge of an
/// icon by design, or a price beside a small mark, does not.
std::optional<Rect> RunsOffItsPicture(SpritePixels& sprites, const Drawn& text, const Drawn& picture) {
    if (text.kind != Drawn::kText || picture.kind != Drawn::kPicture || !picture.opaque || text.boxes.empty())
        return std::nullopt;
    const Rect& base = picture.boxes.front();
    const Rect& first = text.boxes.front();
    if (base.height < kWrittenOnHeight * first.height || !Inside(first, base) || !ShowsIn(sprites, picture, first))
        return std::nullopt;
    const auto off = std::ranges::find_if(text.boxes, [&](const Rect& character) {
        const Vector2 middle = character.Center();
        return middle.x < base.x || middle.x > base.XMax() || middle.y < base.y || middle.y > base.YMax();
    });
    if (off == text.boxes.end()) return std::nullopt;
    return *off;
}

/// Whether a text or a control lies in part over an opaque picture drawn before it that is not its own background,
/// as a column's button over the shark's panel beside it. Behind a backdrop lies the screen under a popup, and behind
/// a panel that a text or a control lies on wholly lies what that panel covers.
void CheckOverPictures(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    SpritePixels sprites;
    for (auto over = drawn.begin(); over != drawn.end(); ++over) {
        if (over->kind == Drawn::kPicture || Floats(*over)) continue;
        for (auto picture = std::make_reverse_iterator(over); picture != drawn.rend(); ++picture) {
            if (IsBackdrop(*picture)) break;
            if (picture->kind != Drawn::kPicture && !picture->opaque) continue;
            if (IsOwnBackground(*over, *picture)) {
                // On a panel or a face of its own, it is seen against that, whatever lies under it.
                if (LiesWhollyOn(*over, *picture)) break;
                if (const std::optional<Rect> off = RunsOffItsPicture(sprites, *over, *picture)) {
                    faults.push_back(fmt::format("{} is written on {} and runs off its edge at {}",
                                                 Describe(*over->graphic), Describe(*picture->graphic),
                                                 DescribeBox(*off)));
                    break;
                }
                continue;
            }
            if (picture->kind != Drawn::kPicture || !picture->opaque) continue;
            std::optional<Rect> covered;
            for (const Rect& box : over->boxes) {
                const Rect shared = box.Intersection(picture->boxes.front());
                if (shared.width > kOverlapSlack && shared.height > kOverlapSlack &&
                    ShowsIn(sprites, *picture, shared)) {
                    covered = shared;
                    break;
                }
            }
            if (covered) {
                faults.push_back(fmt::format("{} lies over {}, which is not its own, at {}", Describe(*over->graphic),
                                             Describe(*picture->graphic), DescribeBox(*covered)));
                break;
            }
        }
    }
}

/// Whether a picture has a word of its own on it, shown.
bool CarriesAWord(const Graphic& picture) {
    return std::ranges::any_of(picture.GetTransform()->Children(), [](const Handle<Transform>& child) {
        const Handle<Label> word = child->GetComponent<Label>();
        return word && word->IsActiveAndEnabled() && !word->GetText().empty();
    });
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

/// A band drawn from one edge of the window to the other, which leaves it on both sides by design.
bool IsBand(const Rect& box) {
    return (box.x < -kSlack && box.XMax() > Screen::Width() + kSlack) ||
           (box.y < -kSlack && box.YMax() > Screen::Height() + kSlack);
}

constexpr float kBackdropShare = 0.5f;  // of the window, which a popup's picture covers as its backdrop

/// Whether a graphic belongs to a popup, which lays its backdrop over the screen that it opens on.
bool InAPopup(const Graphic& graphic) {
    return graphic.GetComponentInParent<UIPopup>() || graphic.GetComponentInParent<StelwinUIPopup>();
}

/// A popup's backdrop, an opaque picture over half the window or more that reaches from one of its edges to the other,
/// covers the whole window: where it stops short of the other two, the screen under the popup shows through a band.
void CheckBackdropCoversTheWindow(const Graphic& picture, const Rect& box, float alpha,
                                  std::vector<std::string>& faults) {
    if (alpha < kOpaqueAlpha || !InAPopup(picture)) return;
    const Rect shown = box.Intersection(Rect(kZero2, Screen::Size()));
    if (shown.width * shown.height < Screen::Width() * Screen::Height() * kBackdropShare) return;
    const Rect screen(kZero2, Screen::Size());
    const bool across = box.x <= kSlack && box.XMax() >= screen.XMax() - kSlack;
    const bool upright = box.y <= kSlack && box.YMax() >= screen.YMax() - kSlack;
    if ((across || upright) && !Inside(screen, box)) {
        faults.push_back(fmt::format("{} covers {} of the window {}, and leaves its edge uncovered", Describe(picture),
                                     DescribeBox(box.Intersection(screen)), DescribeBox(screen)));
    }
}

/// A picture or a control as drawn. A picture that carries a word of its own, as a ribbon carries a title or a badge
/// its number, must lie whole in the window like the word, unless it is a band across it.
std::optional<Drawn> CheckGraphic(const CanvasView& view, const CanvasContents::Item& item, const Graphic& graphic,
                                  float alpha, std::vector<std::string>& faults) {
    const bool picture = dynamic_cast<const Image*>(&graphic) != nullptr;
    if (dynamic_cast<const RawImage*>(&graphic)) {
        // A texture drawn whole, such as a popup's painted backdrop.
        if (const std::optional<Rect> box = ScreenBoxOf(view, item, graphic)) {
            CheckBackdropCoversTheWindow(graphic, *box, alpha, faults);
        }
    }
    std::optional<Drawn> shown = CheckControl(view, item, graphic, faults);
    if (!shown && picture) {
        const std::optional<Rect> box = ScreenBoxOf(view, item, graphic);
        if (!box) return std::nullopt;
        shown = Drawn{&graphic, Drawn::kPicture, {*box}, false};
        if (CarriesAWord(graphic) && !Inside(*box, Rect(kZero2, Screen::Size())) && !IsBand(*box)) {
            faults.push_back(fmt::format("{} reaches {}, off the screen", Describe(graphic), DescribeBox(*box)));
        }
    }
    if (!shown) return std::nullopt;
    shown->opaque = picture && alpha >= kOpaqueAlpha;
    if (picture && shown->kind == Drawn::kPicture)
        CheckBackdropCoversTheWindow(graphic, shown->boxes.front(), alpha, faults);
    if (shown->kind == Drawn::kControl && CoversMostOfTheScreen(shown->boxes.front())) {
        shown->kind = Drawn::kPicture;  // a backdrop that takes taps, which everything lies over
    }
    return shown;
}

/// Whether a graphic belongs to the main menu while it shows its sharks: to the menu itself or to the overlay that
/// lays its own buttons over it.
bool OnTheMainMenu(const Graphic& graphic) {
    const Handle<UIMenu_Main> menu = UIMenu_Main::Current();
    if (!menu || menu->GetSubPanel() != UIMenu_Main::ESubPanel::SharkNavigator) return false;
    const Handle<Transform> transform = graphic.GetTransform();
    if (transform->IsChildOf(menu->GetTransform())) return true;
    const Handle<QRV::QRVMenu> overlay = graphic.GetComponentInParent<QRV::QRVMenu>();
    return overlay && overlay->menu.Get() == menu.Get();
}

/// Whether a graphic is a part of the season's button and its bubble, or of the duels' button: the controls that,
/// with the offers, a window too small for them all beside the shark lets stand over it.
bool GivesWayWithTheOffers(const Graphic& graphic) {
    for (Handle<Transform> step = graphic.GetTransform(); step; step = step->Parent()) {
        const std::string& name = step->GetGameObject()->Name();
        if (name == "BattlePassCorner" || name == "DuelButton") return true;
    }
    return false;
}

/// Reports each control or text that `looked` picks out, of those drawn in front of the last backdrop, that lies in
/// part over the boxes of a shark: what a popup's backdrop dims, the shark included, lies behind the popup and is not
/// looked at. The boxes of a shark's parts follow its outline closely enough that the water beside a fin stays free.
/// A fin behind an opaque panel drawn before the text, its own card's included, is hidden by the panel.
void CheckClearOfTheSharks(const std::vector<Drawn>& drawn, const std::vector<Rect>& sharks,
                           const std::function<bool(const Graphic&)>& looked, std::vector<std::string>& faults) {
    if (sharks.empty()) return;
    const auto backdrop = std::ranges::find_if(drawn.rbegin(), drawn.rend(), IsBackdrop);
    for (auto each = backdrop.base(); each != drawn.end(); ++each) {
        if (each->kind == Drawn::kPicture || Floats(*each) || !looked(*each->graphic)) continue;
        const auto panelled = [&](const Rect& shared) {
            return std::ranges::any_of(backdrop.base(), each, [&](const Drawn& panel) {
                if (!panel.opaque || panel.boxes.empty()) return false;
                const Rect& box = panel.boxes.front();
                return box.x <= shared.x && box.y <= shared.y && box.XMax() >= shared.XMax() &&
                       box.YMax() >= shared.YMax();
            });
        };
        const auto over = [&](const Rect& box) -> std::optional<Rect> {
            for (const Rect& part : sharks) {
                const Rect shared = box.Intersection(part);
                if (shared.width > kOverlapSlack && shared.height > kOverlapSlack && !panelled(shared)) return shared;
            }
            return std::nullopt;
        };
        for (const Rect& box : each->boxes) {
            if (const std::optional<Rect> shared = over(box)) {
                faults.push_back(
                    fmt::format("{} lies over the shark at {}", Describe(*each->graphic), DescribeBox(*shared)));
                break;
            }
        }
    }
}

/// Whether a control or a text of the main menu, a caption, a badge or an offer, lies over the shark that the menu
/// shows, in part: the shark is what the screen is for. Where the window has no room for the offers clear of the
/// shark, as the smallest has none, they stand over it rather than out of reach, and so may the season's and the
/// duels' buttons, which find no room there either; every other control keeps clear of it even there.
void CheckMainMenuClearOfTheShark(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Loaded();
    if (!carousel) return;
    const Handle<QRV::QRVPackButtonsController> offers = FindComponent<QRV::QRVPackButtonsController>();
    const bool roomy = !offers || offers->ClearsTheShark();
    CheckClearOfTheSharks(
        drawn, carousel->SharkOutlineOnScreen(),
        [roomy](const Graphic& graphic) {
            if (!OnTheMainMenu(graphic)) return false;
            const bool anOffer = static_cast<bool>(graphic.GetComponentInParent<QRV::QRVPackButtonsController>());
            return roomy || !(anOffer || GivesWayWithTheOffers(graphic));
        },
        faults);
}

/// The same for the duels' screens and their sharks: the lobby's shark of the carousel, and the result's two.
void CheckDuelScreensClearOfTheirSharks(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    const auto onScreen = [](const Handle<Component>& screen) {
        return [screen](const Graphic& graphic) { return graphic.GetTransform()->IsChildOf(screen->GetTransform()); };
    };
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Loaded();
    if (const Handle<Menu_PVP> lobby = FindComponent<Menu_PVP>(); lobby && carousel) {
        CheckClearOfTheSharks(drawn, carousel->SharkOutlineOnScreen(), onScreen(lobby), faults);
    }
    if (const Handle<Menu_PVPResult> result = FindComponent<Menu_PVPResult>()) {
        std::vector<Rect> sharks;
        for (const Handle<SharkLoader>& side : {result->sharkMe, result->sharkOp}) {
            if (side) std::ranges::copy(side->OutlineOnScreen(), std::back_inserter(sharks));
        }
        CheckClearOfTheSharks(drawn, sharks, onScreen(result), faults);
    }
}

/// A part of an item of a scrolling column, as drawn: where the whole of it lies on the screen, and how much of that
/// the column's viewport shows.
struct ColumnPiece {
    Handle<Transform> item;  // the child of the column's content that holds it
    Rect whole;
    std::optional<Rect> shown;
};

bool IsAControl(const Handle<Transform>& object) {
    const Handle<Selectable> selectable = object->GetComponent<Selectable>();
    return selectable && selectable->IsActiveAndEnabled() && selectable->IsInteractable();
}

/// Whether an item of a column is a button: a control itself, or the holder of one as large as it.
bool IsAButton(const Handle<Transform>& item) {
    if (IsAControl(item)) return true;
    const Handle<RectTransform> holder = RectTransform::Of(*item);
    return holder && std::ranges::any_of(item->Children(), [&](const Handle<Transform>& child) {
               const Handle<RectTransform> face = RectTransform::Of(*child);
               return IsAControl(child) && face && Inside(holder->LocalRect(), BoxIn(*face, *item), kSizeSlack);
           });
}

/// The contents of the columns of buttons on the screen that scroll, since their buttons outgrow their viewports. A
/// list of cards, rows or text may well show its next row in part, as a sign that it goes on; a button cut across
/// reads as one without its name, or one that cannot be pressed. An item that holds no control, such as the empty
/// place of a button that is not shown, says nothing either way.
std::vector<Handle<Transform>> ScrollingColumnsOfButtons() {
    std::vector<Handle<Transform>> columns;
    for (const Handle<ScrollView>& scroll : FindComponents<ScrollView>()) {
        const Handle<RectTransform> viewport = scroll->Viewport();
        // Folded or not: a column that does not scroll while folded still ends in view.
        if (!scroll->GetGameObject()->ActiveInHierarchy() || !scroll->vertical || !scroll->content || !viewport)
            continue;
        if (!scroll->content->GetComponent<ColumnLayout>()) continue;
        if (scroll->content->Height() <= viewport->Height() + kSizeSlack) continue;
        const auto holdsAControl = [](const Handle<Transform>& item) {
            return item->GetGameObject()->ActiveSelf() && !item->GetComponentsInChildren<Selectable>().empty();
        };
        const std::vector<Handle<Transform>> items = scroll->content->Children();
        auto buttons = items | std::views::filter(holdsAControl);
        if (!buttons.empty() && std::ranges::all_of(buttons, IsAButton)) columns.push_back(scroll->content);
    }
    return columns;
}

/// The item of a scrolling column that holds a graphic, if one does.
Handle<Transform> ColumnItemOf(const Graphic& graphic, const std::vector<Handle<Transform>>& columns) {
    for (Handle<Transform> step = graphic.GetTransform(); step; step = step->Parent()) {
        const Handle<Transform> parent = step->Parent();
        if (parent && std::ranges::find(columns, parent) != columns.end()) return step;
    }
    return {};
}

/// The box round the ink of a text's glyphs in the canvas's space; none for a text without any.
std::optional<Rect> InkOnCanvas(const Label& label, const Matrix4& toCanvas) {
    std::optional<Rect> all;
    for (const PlacedCharacter& character : label.Shaped().characters) {
        if (!character.glyph.face || character.code <= U' ') continue;
        const std::optional<Rect> ink = InkOf(character);
        if (!ink) continue;
        const Rect box = CanvasContents::BoxAround(*ink, toCanvas);
        all = all ? Rect::FromMinMax(glm::min(all->Min(), box.Min()), glm::max(all->Max(), box.Max())) : box;
    }
    return all;
}

/// A graphic of an item of a scrolling column, as its viewport shows it: a text by its glyphs, anything else by its
/// rectangle.
std::optional<ColumnPiece> ColumnPieceOf(const CanvasView& view, const CanvasContents::Item& item,
                                         const Graphic& graphic, const std::vector<Handle<Transform>>& columns) {
    const Handle<Transform> holder = ColumnItemOf(graphic, columns);
    if (!holder) return std::nullopt;
    const Matrix4 toCanvas = view.Contents().WorldToCanvas() * graphic.GetTransform()->LocalToWorld();
    std::optional<Rect> whole;
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        whole = InkOnCanvas(*label, toCanvas);
    } else {
        whole = CanvasContents::BoxAround(graphic.GetRectTransform()->LocalRect(), toCanvas);
    }
    if (!whole || whole->width <= 0 || whole->height <= 0) return std::nullopt;
    std::optional<Rect> shown = Unmasked(view, item, *whole);
    if (shown) shown = view.OnScreen(*shown);
    if (shown && (shown->width <= kSlack || shown->height <= kSlack)) shown.reset();  // a rounding's sliver
    return ColumnPiece{holder, view.OnScreen(*whole), shown};
}

bool IsCut(const ColumnPiece& piece) {
    return !piece.shown || piece.shown->width < piece.whole.width - kSlack ||
           piece.shown->height < piece.whole.height - kSlack;
}

/// Where a column ends in view, it ends between two items: each item that it shows, it shows whole, with its name and
/// its badge, rather than cut across by the column's foot, where it would read as a button without its name or as a
/// button that cannot be pressed.
void CheckScrollingColumnsEndBetweenItems(const std::vector<ColumnPiece>& pieces, std::vector<std::string>& faults) {
    std::vector<Handle<Transform>> seen;
    for (const ColumnPiece& piece : pieces) {
        if (std::ranges::find(seen, piece.item) != seen.end()) continue;
        seen.push_back(piece.item);
        auto itsPieces = pieces | std::views::filter([&](const ColumnPiece& each) { return each.item == piece.item; });
        const auto cut = std::ranges::find_if(itsPieces, IsCut);
        const bool shown =
            std::ranges::any_of(itsPieces, [](const ColumnPiece& each) { return each.shown.has_value(); });
        if (cut == itsPieces.end() || !shown) continue;
        faults.push_back(fmt::format("{} shows in part where its scrolling column {} ends, its {} cut at {}",
                                     piece.item->Path(), piece.item->Parent()->Path(), DescribeBox(cut->whole),
                                     cut->shown ? DescribeBox(*cut->shown) : std::string("nothing")));
    }
}

/// Rises in the order in which the canvases are drawn: by camera, overlays last, and then by sorting order.
std::pair<float, int> DrawingRank(const Handle<Canvas>& canvas) {
    const Handle<Camera> camera = canvas->WorldCamera();
    return {canvas->IsOverlay() ? kInfinity : camera ? camera->depth : 0, canvas->sortingOrder};
}

}  // namespace

std::vector<std::string> Faults() {
    Canvas::ForceUpdate();
    std::vector<std::string> faults;
    std::vector<Handle<Canvas>> canvases;
    for (const Handle<Canvas>& canvas : FindComponents<Canvas>()) {
        if (IsDrawn(*canvas)) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, DrawingRank);
    // One list over all of them, since a canvas drawn later covers what an earlier one shows as a later graphic would.
    std::vector<Drawn> drawn;
    const std::vector<Handle<Transform>> columns = ScrollingColumnsOfButtons();
    std::vector<ColumnPiece> columnPieces;
    for (const Handle<Canvas>& canvas : canvases) {
        const CanvasView view(*canvas);
        for (const CanvasContents::Item& item : view.Contents().Items()) {
            if (!item.graphic || !item.graphic->IsActiveAndEnabled()) continue;
            const Graphic& graphic = *item.graphic;
            const float alpha = item.alpha * graphic.GetColor().a * graphic.Tint().a;
            if (alpha < kUnseenAlpha) continue;
            if (std::optional<ColumnPiece> piece = ColumnPieceOf(view, item, graphic, columns)) {
                columnPieces.push_back(*piece);
            }
            if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
                drawn.push_back(CheckLabel(view, item, *label, faults));
                continue;
            }
            if (std::optional<Drawn> shown = CheckGraphic(view, item, graphic, alpha, faults)) drawn.push_back(*shown);
        }
    }
    CheckOverlaps(drawn, faults);
    CheckCovered(drawn, faults);
    CheckOverPictures(drawn, faults);
    CheckMainMenuClearOfTheShark(drawn, faults);
    CheckDuelScreensClearOfTheirSharks(drawn, faults);
    CheckScrollingColumnsEndBetweenItems(columnPieces, faults);
    CheckScrollViewsReachTheirContent(faults);
    return faults;
}

}  // namespace ScreenFit
