#include "regional/store/PackButtons.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/menus/QRVMenu.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/UIMenu.h"

namespace QRV {
namespace {

constexpr float kPlaceSlack = 0.5f;        // canvas units
constexpr float kLargestObstacle = 0.25f;  // of the screen: a backdrop or a swipe area, not a control
constexpr float kSharkMargin = 16;         // canvas units of water kept round the shark
constexpr int kStepsInACell = 2;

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

/// Whether a label of the button shows once the button does, wherever the button waits now.
bool ShowsWith(const Label& label, const GameObject& button) {
    if (!label.Enabled() || label.GetText().find_first_not_of(' ') == std::string::npos) return false;
    for (Handle<Transform> level = label.GetTransform(); level && level.Get() != button.GetTransform().Get();
         level = level->Parent()) {
        if (!level->GetGameObject()->ActiveSelf()) return false;
    }
    return true;
}

/// Places each footprint, in order, in the first free place from `next` on; each place that does not fit is passed
/// over for good. Answers how many were placed, and their rectangles.
size_t PlaceInTurn(const std::vector<Rect>& footprints, const std::vector<Vector2>& places, size_t& next,
                   const std::vector<Rect>& obstacles, std::vector<Rect>& taken) {
    size_t placed = 0;
    for (const Rect& footprint : footprints) {
        std::optional<Rect> there;
        for (; next < places.size() && !there; ++next) {
            const Rect candidate(places[next] - footprint.Size() / 2.0f, footprint.Size());
            const auto touches = [&](const Rect& other) { return candidate.Overlaps(other); };
            if (std::ranges::any_of(obstacles, touches) || std::ranges::any_of(taken, touches)) continue;
            there = candidate;
        }
        if (!there) break;
        taken.push_back(*there);
        ++placed;
    }
    return placed;
}

/// Where the buttons stand, and which of them: all those that fit, or, when some do not and there is a more button,
/// the more button first and then a page of them from `firstOnPage` on.
struct Arrangement {
    std::vector<Rect> taken;  // the more button's place first, when it is shown
    size_t first = 0;
    size_t count = 0;
    bool paged = false;

    /// Whether some buttons could not be reached at all: the more button found no place, or its page none.
    bool LacksRoom() const { return paged && (taken.empty() || count == 0); }
};

Arrangement Arrange(const std::vector<Rect>& footprints, const std::optional<Rect>& more,
                    const std::vector<Vector2>& places, const std::vector<Rect>& obstacles, size_t firstOnPage) {
    Arrangement arranged;
    size_t next = 0;
    arranged.count = PlaceInTurn(footprints, places, next, obstacles, arranged.taken);
    arranged.paged = arranged.count < footprints.size() && more;
    if (!arranged.paged) return arranged;
    arranged.taken.clear();
    next = 0;
    const bool room = PlaceInTurn({*more}, places, next, obstacles, arranged.taken) == 1;
    arranged.first = firstOnPage < footprints.size() ? firstOnPage : 0;
    const std::vector<Rect> page(footprints.begin() + static_cast<ptrdiff_t>(arranged.first), footprints.end());
    arranged.count = room ? PlaceInTurn(page, places, next, obstacles, arranged.taken) : 0;
    if (!room) arranged.taken.clear();
    return arranged;
}

}  // namespace

REGISTER(QRVPackButtonsController) {
    FIELD(buttons);
    OPTIONAL_FIELD(more);
    MESSAGE(OnMoreOffersClick);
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
    m_waiting = GameObject::Create<RectTransform>("Waiting");
    m_waiting->SetLayer(GetGameObject()->Layer());
    m_waiting->GetTransform()->SetParent(GetTransform(), false);
    // Unseen and out of reach, but still running, so that a waiting button's own feature can hide it or show it.
    const Handle<CanvasGroup> unseen = m_waiting->AddComponent<CanvasGroup>();
    unseen->SetAlpha(0);
    unseen->SetInteractable(false);
    unseen->SetBlocksRaycasts(false);
}

bool QRVPackButtonsController::IsShown(const GameObject& button) const {
    return button.ActiveInHierarchy() && (!m_waiting || !button.GetTransform()->IsChildOf(m_waiting->GetTransform()));
}

void QRVPackButtonsController::OnMoreOffersClick() { m_firstOnPage = m_nextPage; }

std::vector<Vector2> QRVPackButtonsController::Places(const Rect& screen) const {
    const Rect room =
        Rect::FromMinMax(screen.Min() + Vector2(inset.z, inset.w), screen.Max() - Vector2(inset.x, inset.y));
    // Half a cell apart, so that a button finds the room between the shark and what stands round it.
    const Vector2 step = cell / static_cast<float>(kStepsInACell);
    std::vector<Vector2> places;
    for (int column = 0; column <= (columns - 1) * kStepsInACell; ++column) {
        const float x = room.XMax() - cell.x / 2 - step.x * static_cast<float>(column);
        if (x - cell.x / 2 < room.x) break;
        for (float y = room.YMax() - cell.y / 2; y - cell.y / 2 >= room.y; y -= step.y) places.emplace_back(x, y);
    }
    return places;
}

void QRVPackButtonsController::LateUpdate() {
    const Handle<Canvas> canvas = Canvas::RootOf(*this);
    if (!canvas || !m_waiting) return;
    const Handle<Transform> space = canvas->GetTransform();
    const std::vector<Vector2> places = Places(canvas->GetRectTransform()->LocalRect());
    FollowShark();
    const std::vector<Rect> controls = Obstacles();
    std::vector<Rect> obstacles = controls;
    obstacles.insert(obstacles.end(), m_sharkRoom.begin(), m_sharkRoom.end());

    std::vector<Handle<GameObject>> shown;  // by their features
    std::vector<Rect> footprints;
    for (const Handle<GameObject>& button : buttons) {
        if (button->Name() == kRechargeButtonName) {
            const bool running = IAPRechargeRewards_CN::enableRecharge();
            if (button->ActiveSelf() != running) button->SetActive(running);
        }
        if (!button->ActiveSelf()) {
            Show(button, true);  // its feature hid it, and shows it again where it stands
            continue;
        }
        shown.push_back(button);
        footprints.push_back(Footprint(*button, *space));
    }

    const std::optional<Rect> moreFootprint = more ? std::optional(Footprint(*more, *space)) : std::nullopt;
    Arrangement arranged = Arrange(footprints, moreFootprint, places, obstacles, m_firstOnPage);
    m_clearsShark = m_sharkRoom.empty() || !arranged.LacksRoom();
    if (!m_clearsShark) arranged = Arrange(footprints, moreFootprint, places, controls, m_firstOnPage);
    const auto& [taken, first, count, paged] = arranged;
    if (paged) {
        more->SetActive(true);
        if (m_firstOnPage >= shown.size()) m_firstOnPage = 0;
        m_nextPage = first + count < shown.size() && count > 0 ? first + count : 0;
    } else {
        if (more && more->ActiveSelf()) more->SetActive(false);
        m_firstOnPage = m_nextPage = 0;
    }

    const size_t offset = paged && !taken.empty() ? 1 : 0;  // the more button's place comes first
    std::vector<std::pair<Handle<GameObject>, Rect>> placements;
    if (offset == 1) placements.emplace_back(more, taken.front());
    for (size_t index = 0; index < shown.size(); ++index) {
        const bool onPage = index >= first && index < first + count;
        Show(shown[index], onPage);
        if (onPage) placements.emplace_back(shown[index], taken[offset + index - first]);
    }
    if (paged && offset == 0) more->SetActive(false);
    for (const auto& [button, placed] : placements) {
        const Rect footprint = Footprint(*button, *space);
        const Vector3 local = space->InverseTransformPoint(button->GetTransform()->Position());
        const Vector2 wanted = placed.Min() - footprint.Min();
        if (Distance(ToVector2(local), wanted) > kPlaceSlack) {
            button->GetTransform()->SetPosition(space->TransformPoint(Vector3(wanted, local.z)));
        }
    }
}

void QRVPackButtonsController::Show(const Handle<GameObject>& button, bool shown) const {
    const Handle<Transform> parent = shown ? GetTransform() : m_waiting->GetTransform();
    if (button->GetTransform()->Parent() == parent) return;
    // The focus of the keys stays among the offers, rather than falling to whatever control comes first.
    const Handle<EventSystem> events = EventSystem::Current();
    const Handle<GameObject> selected = events ? events->Selected() : Handle<GameObject>();
    const bool focused = selected && selected->GetTransform()->IsChildOf(button->GetTransform());
    button->GetTransform()->SetParent(parent, false);
    if (focused && !shown && more && more->ActiveInHierarchy()) events->SetSelected(more);
}

Rect QRVPackButtonsController::Footprint(const GameObject& button, const Transform& space) {
    const Vector2 at = ToVector2(space.InverseTransformPoint(button.GetTransform()->Position()));
    Rect drawn = BoundsIn(space, *RectTransform::Require(button));
    for (const Handle<Label>& label : button.GetComponentsInChildren<Label>(Inactive::Include)) {
        if (!ShowsWith(*label, button)) continue;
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
        // Tap targets that are not controls, such as the shark strip's slots.
        for (const Handle<HitArea>& target : root->GetComponentsInChildren<HitArea>()) {
            if (target->IsActiveAndEnabled()) add(*target);
        }
        for (const Handle<Label>& label : root->GetComponentsInChildren<Label>()) {
            if (IsShownText(*label)) add(*label);
        }
    }
    return found;
}

void QRVPackButtonsController::FollowShark() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Loaded();
    const Handle<Canvas> canvas = Canvas::RootOf(*this);
    if (!carousel || !carousel->m_sharksCamTransform) return;
    const RectTransform& space = *canvas->GetRectTransform();
    std::vector<Rect> room;
    for (const Rect& box : carousel->SharkOutlineOnScreen()) {
        const std::optional<Vector2> low = ScreenToLocal(space, box.Min()), high = ScreenToLocal(space, box.Max());
        if (!low || !high) continue;
        const Vector2 margin(kSharkMargin);
        room.push_back(Rect::FromMinMax(glm::min(*low, *high) - margin, glm::max(*low, *high) + margin));
    }
    // The room grows while the shark swims in place, and starts anew when the camera moves or the screen changes.
    const int shark = static_cast<int>(carousel->ActiveShark);
    const Vector3 camera = carousel->m_sharksCamTransform->Position();
    if (shark != m_roomShark || Screen::Size() != m_roomScreen || camera != m_roomCamera ||
        room.size() != m_sharkRoom.size()) {
        m_sharkRoom = std::move(room);
        m_roomShark = shark;
        m_roomScreen = Screen::Size();
        m_roomCamera = camera;
        return;
    }
    for (size_t part = 0; part < room.size(); ++part) {
        m_sharkRoom[part] = Rect::FromMinMax(glm::min(m_sharkRoom[part].Min(), room[part].Min()),
                                             glm::max(m_sharkRoom[part].Max(), room[part].Max()));
    }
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
