#include "regional/store/PackButtons.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "regional/shell/TemplatePath.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/menus/QRVMenu.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/UIMenu.h"

namespace QRV {
namespace {

constexpr float kPlaceSlack = 0.5f;        // canvas units
constexpr float kLargestObstacle = 0.25f;  // of the screen: a backdrop or a swipe area, not a control

/// The box round a rectangle, in the units of `space`.
Rect BoundsIn(const Transform& space, const RectTransform& rect) {
    Vector2 min(kInfinity), max(-kInfinity);
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector2 point = ToVector2(space.InverseTransformPoint(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

bool IsShownText(const Label& label) {
    return label.IsActiveAndEnabled() && label.GetText().find_first_not_of(' ') != std::string::npos;
}

}  // namespace

REGISTER(QRVPackButtonsController) {
    FIELD(buttons);
    FIELD(cell);
    FIELD(inset);
    FIELD(columns);
}

REGISTER(PopupIAP) { FIELD(tip); }

REGISTER(PopupStarterPack) { FIELD(timer); }

REGISTER(BtnRestore) { MESSAGE(onClick); }

REGISTER(QRVItemAmountView) {
    FIELD(m_iconCoins);
    FIELD(m_iconGems);
    FIELD(m_textAmount);
}

void QRVPackButtonsController::Start() {
    if (const Handle<QRVMenu> overlay = GetComponentInParent<QRVMenu>(); overlay && overlay->menu) {
        m_menu = overlay->menu->GetTransform();
    }
}

void QRVPackButtonsController::LateUpdate() {
    const Handle<Canvas> canvas = Canvas::RootOf(*this);
    if (!canvas) return;
    const Handle<Transform> space = canvas->GetTransform();
    const Rect screen = canvas->GetRectTransform()->LocalRect();
    const Rect room =
        Rect::FromMinMax(screen.Min() + Vector2(inset.z, inset.w), screen.Max() - Vector2(inset.x, inset.y));
    const std::vector<Rect> obstacles = Obstacles();

    std::vector<Vector2> places;
    for (int column = 0; column < columns; ++column) {
        const float x = room.XMax() - cell.x * (static_cast<float>(column) + 0.5f);
        if (x - cell.x / 2 < room.x) break;
        for (float y = room.YMax() - cell.y / 2; y - cell.y / 2 >= room.y; y -= cell.y) places.emplace_back(x, y);
    }

    std::vector<Rect> taken;
    size_t next = 0;
    for (const Handle<GameObject>& button : buttons) {
        if (button->Name() == kRechargeButtonName) {
            const bool running = IAPRechargeRewards_CN::enableRecharge();
            if (!running) std::erase(m_leftOut, button);
            if (button->ActiveSelf() != running && !std::ranges::count(m_leftOut, button)) button->SetActive(running);
        }
        const bool leftOut = std::ranges::count(m_leftOut, button) > 0;
        if (!button->ActiveSelf() && !leftOut) continue;

        // Where the button stands within what it draws, its caption below it and its countdown above.
        if (button->ActiveSelf()) m_footprints[button] = Footprint(*button, *space);
        const auto known = m_footprints.find(button);
        if (known == m_footprints.end()) continue;
        const Rect footprint = known->second;

        std::optional<Rect> placed;
        for (; next < places.size() && !placed; ++next) {
            const Rect there(places[next] - footprint.Size() / 2.0f, footprint.Size());
            const auto touches = [&](const Rect& other) { return there.Overlaps(other); };
            if (std::ranges::any_of(obstacles, touches) || std::ranges::any_of(taken, touches)) continue;
            placed = there;
        }
        if (!placed) {
            if (button->ActiveSelf()) button->SetActive(false);
            if (!leftOut) m_leftOut.push_back(button);  // it comes back once there is room
            continue;
        }
        taken.push_back(*placed);
        if (leftOut) {
            std::erase(m_leftOut, button);
            button->SetActive(true);
        }
        const Vector3 local = space->InverseTransformPoint(button->GetTransform()->Position());
        const Vector2 wanted = placed->Min() - footprint.Min();
        if (Distance(ToVector2(local), wanted) > kPlaceSlack) {
            button->GetTransform()->SetPosition(space->TransformPoint(Vector3(wanted, local.z)));
        }
    }
}

Rect QRVPackButtonsController::Footprint(const GameObject& button, const Transform& space) {
    const Vector2 at = ToVector2(space.InverseTransformPoint(button.GetTransform()->Position()));
    Rect drawn = BoundsIn(space, *RectTransform::Require(button));
    for (const Handle<Label>& label : button.GetComponentsInChildren<Label>()) {
        if (!IsShownText(*label)) continue;
        const Rect text = BoundsIn(space, *label->GetRectTransform());
        drawn = Rect::FromMinMax(glm::min(drawn.Min(), text.Min()), glm::max(drawn.Max(), text.Max()));
    }
    return Rect(drawn.Min() - at, drawn.Size());
}

std::vector<Rect> QRVPackButtonsController::Obstacles() const {
    const Handle<Canvas> canvas = Canvas::RootOf(*this);
    const Transform& space = *canvas->GetTransform();
    const Rect screen = canvas->GetRectTransform()->LocalRect();
    const float largest = screen.width * screen.height * kLargestObstacle;
    std::vector<Rect> found;
    const auto add = [&](const Component& part) {
        if (IsOurs(*part.GetTransform())) return;
        Rect bounds = BoundsIn(space, *RectTransform::Require(*part.GetGameObject()));
        // What a mask clips away, such as a carousel's pages beside the one shown, is not drawn.
        if (const Handle<Mask> mask = part.GetComponentInParent<Mask>()) {
            bounds = bounds.Intersection(BoundsIn(space, *mask->GetRectTransform()));
        }
        if (bounds.width <= 0 || bounds.height <= 0) return;
        if (bounds.width * bounds.height < largest) found.push_back(bounds);
    };
    const Handle<Transform> overlay = GetTransform()->Parent();
    for (const Handle<Transform>& root : {m_menu, overlay}) {
        if (!root) continue;
        for (const Handle<Selectable>& control : root->GetComponentsInChildren<Selectable>()) {
            if (control->IsActiveAndEnabled()) add(*control);
        }
        for (const Handle<Label>& label : root->GetComponentsInChildren<Label>()) {
            if (IsShownText(*label)) add(*label);
        }
    }
    return found;
}

bool QRVPackButtonsController::IsOurs(const Transform& transform) const {
    return &transform == GetTransform().Get() || transform.IsChildOf(GetTransform());
}

Handle<PopupIAP> PopupIAP::createOn(const Handle<Transform>& parent) {
    return Instantiate(Resources::Load<PopupIAP>(TemplatePath::popupIAP), parent);
}

Handle<BtnRestore> BtnRestore::createOn(const Handle<Transform>& parent) {
    return Instantiate(Resources::Load<BtnRestore>("prefabs/BtnRestore"), parent);
}

void BtnRestore::onClick() {
    if (ZQEAPI::ignoreButtonDoubleClick()) return;
    Tarvo::InAppPurchase::Instance()->restore();
}

void QRVItemAmountView::Step(EIAPTab tab, int amount) {
    m_iconCoins->SetActive(tab != EIAPTab::Gems);
    m_iconGems->SetActive(tab == EIAPTab::Gems);
    m_textAmount->SetText(Format("X{0}", amount));
}

}  // namespace QRV
