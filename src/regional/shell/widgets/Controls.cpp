/*
 * Holds the behaviour of several widgets: a button that announces its state changes, an image that
 * swaps sprites on them, a selectable item, a scroll view that reports the end of a drag, and a
 * column that settles on its nearest row. The column's Step records one snap height per row;
 * OnDrag then starts a movement that FixedUpdate carries out, and once that is nearly done, Update
 * eases the content to the closest snap height.
 */
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LineLayout.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "regional/shell/widgets/PagingWidgets.h"
#include "regional/shell/widgets/UIButton.h"

namespace QRV {
namespace {

constexpr float kDragEndsWithin = 5;
constexpr float kCentredWithin = 0.01f;

}  // namespace

REGISTER(UIButton) {}

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    if (state == SelectionState::Normal) OnNormal(instant);
    if (state == SelectionState::Highlighted) OnHighlighted(instant);
    if (state == SelectionState::Pressed) OnPressed(instant);
    if (state == SelectionState::Disabled) OnDisabled(instant);
}

REGISTER(UIImageSwap) {
    FIELD(image);
    FIELD(highlightedSprite);
    FIELD(pressedSprite);
    FIELD(disabledSprite);
}

void UIImageSwap::Awake() {
    // The sprite set in the template serves as the normal one, so it has to be read before any
    // state change replaces it.
    normal = image->GetSprite();
    btn = GetComponent<UIButton>();
}

void UIImageSwap::OnEnable() {
    btn->OnNormal += {this, &UIImageSwap::OnButtonNormal};
    btn->OnHighlighted += {this, &UIImageSwap::OnButtonHighlighted};
    btn->OnPressed += {this, &UIImageSwap::OnButtonPressed};
    btn->OnDisabled += {this, &UIImageSwap::OnButtonDisabled};
}

// Mirrors OnEnable, so that enabling again doesn't subscribe twice. The button may be absent, and
// then there is nothing to remove.
void UIImageSwap::OnDisable() {
    if (!btn) return;
    for (UIButton::StateTransition* event : {&btn->OnNormal, &btn->OnHighlighted, &btn->OnPressed, &btn->OnDisabled}) {
        event->RemoveAll(this);
    }
}

void UIImageSwap::Show(const Ref<Sprite>& sprite) {
    if (image->GetSprite() != sprite) image->SetSprite(sprite);
}

REGISTER_AS(Selectable, "QRVSelectable") {
    FIELD(color);
    FIELD(localScale);
    MESSAGE(onClicked);
}

// The initial scale and colour are read before setSelected, which writes them back as the
// unselected look.
void Selectable::Awake() {
    image = GetComponent<Image>();
    initLocalScale = ToVector2(GetTransform()->LocalScale());
    initColor = image->GetColor();
    setSelected(false);
}

void Selectable::setup(int newId, BoolVoid newBlocker) {
    id = newId;
    clickBlocker = std::move(newBlocker);
}

void Selectable::setSelected(bool isOn) {
    image->SetColor(isOn ? color : initColor);
    image->GetTransform()->SetLocalScale(Vector3(isOn ? localScale : initLocalScale, 0));
}

// A blocker that returns true swallows the click: neither the look changes nor the listener hears
// of it.
void Selectable::onClicked() {
    if (clickBlocker()) return;
    setSelected(true);
    clickedListener(this);
}

REGISTER_AS(ScrollView, "QRVScrollView") {}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The base class finishes the drag first, so listeners find the scroll view already released.
    engine::ScrollView::OnEndDrag(event);
    onEndDrag();
}

REGISTER(QRVCenterOnChild) { FIELD(m_centerSpeed); }

void QRVCenterOnChild::Step() {
    m_scrollView = GetComponent<engine::ScrollView>();
    if (!m_scrollView) return Debug::LogError("CenterOnChild: No ScrollRect");
    m_container = m_scrollView->content;
    if (!m_container->GetComponent<ColumnLayout>()) {
        return Debug::LogError("CenterOnChild: No GridLayoutGroup on the ScrollRect's content");
    }
    // Lets this class alone decide where the content rests, without the scroll view pulling it
    // back to its bounds.
    m_scrollView->movementType = ScrollMovement::Unrestricted;
    if (m_container->ChildCount() == 0) return;

    const auto heightOf = [this](int row) { return RectTransform::Require(*m_container->GetChild(row))->Height(); };
    // Entry i is the content height for child i. Five rows of 100 give -100, 0, 100 and 200; in a
    // column of two or more rows the last has no entry.
    m_childrenPos = {-heightOf(0)};
    for (int row = 1; row < m_container->ChildCount() - 1; ++row)
        m_childrenPos.push_back(m_childrenPos.back() + heightOf(row));
}

// The distance is in fact the content height to reach, and the speed the share of the remaining
// way covered in each FixedUpdate. Centring is switched off so that Update doesn't pull against
// the drag.
void QRVCenterOnChild::OnDrag(float distance, float speed) {
    m_distance = distance;
    m_moveSpeed = speed;
    m_centering = false;
    m_startDrag = true;
}

void QRVCenterOnChild::FixedUpdate() {
    // MoveTowards runs on each step of a drag and returns what is left; below 5 units the drag
    // counts as over.
    if (!m_startDrag || MoveTowards(m_distance, m_moveSpeed) >= kDragEndsWithin) return;
    OnEndDrag();
    ZQ::External.Log(ToText(Time::FixedNow()));
}

void QRVCenterOnChild::OnEndDrag() {
    m_startDrag = false;
    m_targetPos = FindClosestPos(m_container->LocalPosition().y);
    m_centering = true;
}

float QRVCenterOnChild::FindClosestPos(float height) {
    // With no snap heights the target is the present height, so the content stays put.
    if (m_childrenPos.empty()) return height;
    const auto closest =
        std::ranges::min_element(m_childrenPos, {}, [height](float snap) { return std::abs(snap - height); });
    // Copied before onCenter is called, since a listener that rebuilds the list would invalidate
    // the iterator.
    const float snap = *closest;
    m_centerChild = m_container->GetChild(static_cast<int>(closest - m_childrenPos.begin()))->GetGameObject();
    onCenter(m_centerChild);
    return snap;
}

void QRVCenterOnChild::Update() {
    if (m_centering) m_centering = MoveTowards(m_targetPos, m_centerSpeed * Time::Delta()) >= kCentredWithin;
}

// Covers a share of the remaining way and returns the rest: from 100 towards 0 with share 0.2, the
// content moves to 80 and 80 is returned.
float QRVCenterOnChild::MoveTowards(float height, float share) {
    Vector3 position = m_container->LocalPosition();
    position.y = Lerp(position.y, height, share);
    m_container->SetLocalPosition(position);
    return std::abs(position.y - height);
}

}  // namespace QRV
