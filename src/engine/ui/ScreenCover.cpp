/*
 * Finds which cameras and graphics can be skipped because an opaque picture fills the screen.
 * Enabled covers enter themselves in one static list; both FirstSeen functions walk it, test each
 * cover with Hides and keep the highest index, so the order of the covers does not matter. The
 * tests are made afresh on each call.
 */
#include "engine/ui/ScreenCover.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/CanvasContents.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {
namespace {

constexpr float kOpaque = 1;

std::vector<Handle<ScreenCover>>& EnabledCovers() {
    static std::vector<Handle<ScreenCover>> covers;
    return covers;
}

}  // namespace

REGISTER(ScreenCover) {}

void ScreenCover::OnEnable() {
    UIComponent::OnEnable();
    EnabledCovers().emplace_back(this);
}

void ScreenCover::OnDisable() {
    // Handles that have become empty are dropped along with this one.
    std::erase_if(EnabledCovers(), [this](const Handle<ScreenCover>& cover) { return !cover || cover == this; });
    UIComponent::OnDisable();
}

bool ScreenCover::Hides() const {
    const Handle<Graphic> graphic = GetGameObject()->GetComponent<Graphic>();
    const Handle<Canvas> canvas = RootCanvas();
    if (!graphic || !graphic->IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled()) return false;
    if (graphic->Alpha() < kOpaque || CanvasGroup::EffectOn(*this).alpha < kOpaque) return false;
    // Passing the edges is fine, but falling short is not: on a 1920 by 1080 screen, a right edge
    // at 1919 hides nothing.
    const Rect shown = ScreenRectOf(*this);
    return shown.XMin() <= 0 && shown.YMin() <= 0 && shown.XMax() >= Screen::Width() &&
           shown.YMax() >= Screen::Height();
}

size_t ScreenCover::FirstSeen(const std::vector<Handle<Camera>>& cameras) {
    size_t first = 0;
    for (const Handle<ScreenCover>& cover : EnabledCovers()) {
        if (!cover || !cover->Hides()) continue;
        const Handle<Canvas> canvas = cover->RootCanvas();
        // Hides has already found the root canvas, so it is not empty here.
        if (canvas->GetMode() == Canvas::Mode::World) continue;
        const Handle<Camera> drawer = canvas->WorldCamera();
        if (!drawer) return cameras.size();
        const auto place = std::ranges::find(cameras, drawer);
        // With cameras A, B and C and covers drawn by B and C, the result is 2. A camera that is
        // not in the list changes nothing.
        if (place != cameras.end()) first = std::max(first, static_cast<size_t>(place - cameras.begin()));
    }
    return first;
}

void ScreenCover::SetHidesItsCanvas(bool hides) {
    m_hidesItsCanvas = hides;
    SetCanvasDirty();
}

size_t ScreenCover::FirstSeen(const CanvasContents& contents) {
    const std::vector<CanvasContents::Item>& items = contents.Items();
    size_t first = 0;
    for (const Handle<ScreenCover>& cover : EnabledCovers()) {
        // The flag counts only here; cameras are skipped whatever it says.
        if (!cover || !cover->m_hidesItsCanvas || !cover->Hides()) continue;
        const Handle<Graphic> graphic = cover->GetGameObject()->GetComponent<Graphic>();
        // Its groups' alpha comes with its place on the canvas; a mask there could cut it short of the screen.
        const auto place = std::ranges::find_if(items, [&](const CanvasContents::Item& item) {
            return item.graphic == graphic && item.clip == CanvasContents::kUnclipped && item.alpha >= kOpaque;
        });
        if (place != items.end()) first = std::max(first, static_cast<size_t>(place - items.begin()));
    }
    return first;
}

}  // namespace engine
