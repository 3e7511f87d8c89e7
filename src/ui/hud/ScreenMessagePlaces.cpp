// Where the screen's texts that keep their places stand, so that none covers another.

#include "ui/hud/ScreenMessage.h"

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/CanvasContents.h"
#include "engine/ui/text/TextLayout.h"
#include "foundation/extensions/RectExtensions.h"
#include "ui/hud/TextPreset.h"

namespace {

using Tarvo::RectExtensions::CombineRect;

constexpr float kGap = 12;         // canvas units between two texts, and between a text and the edge of the screen
constexpr float kSideChange = 40;  // how much further a text goes rather than pass to the other side of another
constexpr float kTolerance = 0.01f;

/// The rise, in canvas units, nearest to a text's own place that leaves it clear of every box taken and within the
/// room from `bottom` to `top`; none when there is no such place. It keeps to the side that it rose or sank to last.
std::optional<float> ClearRise(const Rect& box, const std::vector<Rect>& taken, float bottom, float top,
                               float lastRise) {
    const auto beside = [&](const Rect& other) {
        return box.XMax() + kGap <= other.x + kTolerance || other.XMax() + kGap <= box.x + kTolerance;
    };
    const auto fits = [&](float rise) {
        if (box.y + rise < bottom - kTolerance || box.YMax() + rise > top + kTolerance) return false;
        return std::ranges::all_of(taken, [&](const Rect& other) {
            return beside(other) || box.YMax() + rise + kGap <= other.y + kTolerance ||
                   other.YMax() + kGap <= box.y + rise + kTolerance;
        });
    };
    std::vector<float> rises{0, bottom - box.y, top - box.YMax()};
    for (const Rect& other : taken) {
        if (beside(other)) continue;
        rises.push_back(other.y - kGap - box.YMax());
        rises.push_back(other.YMax() + kGap - box.y);
    }
    const auto cost = [&](float rise) { return std::abs(rise) + (rise * lastRise < 0 ? kSideChange : 0); };
    std::optional<float> best;
    for (const float rise : rises) {
        if (fits(rise) && (!best || cost(rise) < cost(*best))) best = rise;
    }
    return best;
}

/// The box round an object and what it holds, in the canvas's space.
Rect BoxOnCanvas(const RectTransform& object, const RectTransform& canvas) {
    std::optional<Rect> box;
    for (const Handle<RectTransform>& part : object.GetComponentsInChildren<RectTransform>()) {
        for (const Vector3& corner : part->WorldCorners()) {
            const Vector2 point(canvas.WorldToLocal() * Vector4(corner, 1));
            box = box ? CombineRect(*box, Rect(point, kZero2)) : Rect(point, kZero2);
        }
    }
    return box.value_or(Rect{});
}

/// The box round a label's lines at their full size, in the canvas's space, while a tween still grows them.
Rect FullTextBox(const Label& label, const RectTransform& canvas) {
    const TextLayout& shaped = label.Shaped();
    Rect text = shaped.lines.front().box;
    for (const TextLine& line : shaped.lines) text = CombineRect(text, line.box);
    const Rect shown = CanvasContents::BoxAround(text, canvas.WorldToLocal() * label.GetTransform()->LocalToWorld());
    const Vector2 full = shown.Size() / glm::max(Vector2(label.GetTransform()->LocalScale()), Vector2(0.01f));
    return Rect(shown.Center() - full / 2.0f, full);
}

}  // namespace

void ScreenMessage::KeepClearOf(const Handle<RectTransform>& cover, bool whileEnabled) {
    if (cover && std::ranges::find(m_covers, cover, &Cover::rect) == m_covers.end()) {
        m_covers.push_back({cover, whileEnabled});
    }
    ArrangeTexts();
}

void ScreenMessage::PlaceInTurn(const Handle<TextPreset>& preset, int rank) {
    std::erase_if(m_placedInTurn, [&](const Placed& placed) { return placed.slot == preset; });
    const auto after = std::ranges::find_if(m_placedInTurn, [&](const Placed& placed) { return placed.rank < rank; });
    m_placedInTurn.insert(after, {preset, rank});
    ArrangeTexts();
}

void ScreenMessage::LateUpdate() {
    PlaceBanner();
    ArrangeTexts();
}

void ScreenMessage::PlaceBanner() {
    const Handle<Transform> banner = m_presetBigGoldRush->GetTransform();
    banner->SetLocalPosition(Vector3(0));
    const Handle<Label> label = banner->GetComponent<Label>();
    const Handle<Canvas> canvas = Canvas::RootOf(*this);
    if (!label || label->GetText().empty() || !banner->GetGameObject()->ActiveInHierarchy() || !canvas) return;
    const Handle<RectTransform> room = canvas->GetRectTransform();
    const Rect box = FullTextBox(*label, *room);
    // It goes under whatever above its middle it would cover, such as the jam's bar, and never up.
    float drop = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [cover, whileEnabled] : m_covers) {
            if (!cover || !cover->GetGameObject()->ActiveInHierarchy()) continue;
            const Handle<Graphic> graphic = cover->GetComponent<Graphic>();
            if (whileEnabled && graphic && !graphic->Enabled()) continue;
            const Rect taken = BoxOnCanvas(*cover, *room);
            const bool across = box.x < taken.XMax() + kGap && taken.x < box.XMax() + kGap;
            const bool above = taken.Center().y > box.Center().y - drop;
            if (across && above && taken.y - kGap < box.YMax() - drop) drop = box.YMax() - taken.y + kGap;
        }
    }
    if (drop == 0) return;
    const Handle<Transform> place = banner->Parent();
    const Matrix4 canvasToPlace = (place ? place->WorldToLocal() : Matrix4(1)) * room->LocalToWorld();
    banner->SetLocalPosition(Vector3(canvasToPlace * Vector4(0, -drop, 0, 0)));
}

void ScreenMessage::ArrangeTexts() {
    std::erase_if(m_placedInTurn, [](const Placed& placed) { return !placed.slot || !placed.slot->IsActive(); });
    const Handle<Canvas> canvas = Canvas::RootOf(*this);
    if (m_placedInTurn.empty() || !canvas) return;
    const Rect room = canvas->GetRectTransform()->LocalRect();
    std::vector<Rect> taken = CoveredBoxes();
    for (const Placed& placed : m_placedInTurn) {
        const Handle<TextPreset>& slot = placed.slot;
        const std::optional<Rect> box = slot->OwnBoxOnCanvas();
        if (!box) continue;
        const std::optional<float> rise = ClearRise(*box, taken, room.y + kGap, room.YMax() - kGap, slot->Rise());
        if (!rise) {
            slot->StopPreset();  // no room is left for it
            continue;
        }
        slot->PlaceRaisedBy(*rise);
        taken.emplace_back(box->Min() + Vector2(0, *rise), box->Size());
    }
}

namespace {

/// What lies between a cover and the nearer of the top and the bottom of the screen belongs with it, as the score
/// lies above its bar and the buttons of an offer below its title.
Rect ReachingTheEdge(const Rect& cover, const Rect& screen) {
    if (cover.Center().y > screen.Center().y) return Rect::FromMinMax(cover.Min(), {cover.XMax(), screen.YMax()});
    return Rect::FromMinMax({cover.x, screen.y}, cover.Max());
}

}  // namespace

std::vector<Rect> ScreenMessage::CoveredBoxes() const {
    const Handle<RectTransform> canvas = Canvas::RootOf(*this)->GetRectTransform();
    std::vector<Rect> boxes;
    for (const auto& [cover, whileEnabled] : m_covers) {
        if (!cover || !cover->GetGameObject()->ActiveInHierarchy()) continue;
        const Handle<Graphic> graphic = cover->GetComponent<Graphic>();
        if (whileEnabled && graphic && !graphic->Enabled()) continue;
        boxes.push_back(ReachingTheEdge(BoxOnCanvas(*cover, *canvas), canvas->LocalRect()));
    }
    const Handle<GameObject> banner = m_presetBigGoldRush->GetGameObject();
    if (const Handle<Label> label = banner->GetComponent<Label>(); label && banner->ActiveInHierarchy()) {
        if (!label->GetText().empty()) boxes.push_back(FullTextBox(*label, *canvas));
    }
    return boxes;
}
