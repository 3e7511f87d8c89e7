/*
 * Lays out a node by its distances to the parent's edges, translating layout bits into anchors,
 * anchored position and size delta. The bits are read from the anchors once and then cached in
 * _layoutState, which the size setters and distance methods rely on. ChangeLayout swaps the
 * anchors and corrects position and size for it. Percentages are only stored by SetPerStats;
 * RefreshPer turns them into distances through setLayoutValue, going down the tree from parent to
 * child.
 */
#include "regional/shell/widgets2d/Transform2D.h"

#include <algorithm>

#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/Debug.h"
#include "regional/shell/widgets2d/AnchorsType.h"

namespace widgets2d::framework {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

bool Has(int state, layoutOption option) { return (state & static_cast<int>(option)) != 0; }

bool IsHorizontal(layoutOption option) {
    return option == layoutOption::LEFT || option == layoutOption::RIGHT || option == layoutOption::H_CENTER;
}

/// The node's edges in its parent's space, from the parent's lower left corner.
struct Edges {
    float left, right, bottom, top;
};

}  // namespace

transform2D::transform2D(Handle<RectTransform> rect) : rectTrans(std::move(rect)) {}

std::string transform2D::name() const { return rectTrans->Name(); }
bool transform2D::visible() const { return rectTrans->GetGameObject()->ActiveSelf(); }
void transform2D::setVisible(bool visible) { rectTrans->GetGameObject()->SetActive(visible); }

bool transform2D::isMask() const { return rectTrans->GetComponent<Mask>() && visible(); }

// Turning the mask off hides the whole node: the mask component stays and the object goes
// inactive, which isMask also reports as no mask.
void transform2D::setIsMask(bool mask) {
    if (!rectTrans->GetComponent<Mask>()) rectTrans->GetGameObject()->AddComponent<ClipMask>();
    setVisible(mask);
}

Vector2 transform2D::localTranslate() const { return rectTrans->AnchoredPosition(); }
void transform2D::setLocalTranslate(Vector2 position) { rectTrans->SetAnchoredPosition(position); }
Vector2 transform2D::localScale() const { return Vector2(rectTrans->LocalScale()); }
void transform2D::setLocalScale(Vector2 scale) { rectTrans->SetLocalScale(Vector3(scale, 0)); }
float transform2D::localRotate() const { return rectTrans->LocalEulerAngles().z * kDegreesToRadians; }
// The rectangle's angles are in degrees and the node's in radians, so half of pi is stored as 90.
// Any turn about x or y is reset to 0.
void transform2D::setLocalRotate(float radians) { rectTrans->SetLocalEulerAngles({0, 0, radians * kRadiansToDegrees}); }
Vector2 transform2D::pivot() const { return rectTrans->Pivot(); }

void transform2D::setPivot(Vector2 pivot) {
    // The anchored position is that of the pivot, so it has to follow the pivot by the same share
    // of the size. Moving the pivot from 0 to 0.5 on a node 100 wide adds 50 to x. The old pivot
    // must be read before it is overwritten.
    const Vector2 change = pivot - rectTrans->Pivot();
    rectTrans->SetPivot(pivot);
    rectTrans->SetAnchoredPosition(rectTrans->AnchoredPosition() + rectTrans->Size() * change);
}

float transform2D::width() const { return rectTrans->Width(); }
float transform2D::height() const { return rectTrans->Height(); }

void transform2D::setWidth(float value) {
    const int state = getLayoutState();
    const bool stretched = Has(state, layoutOption::LEFT) && Has(state, layoutOption::RIGHT);
    // The size delta is the size less the span between the anchors. Held at both sides, a width of
    // 300 in a parent 1920 wide is stored as -1620; otherwise the anchors meet and it is stored as
    // 300.
    rectTrans->SetSizeDelta({stretched ? value - ParentSize().x : value, rectTrans->SizeDelta().y});
}

void transform2D::setHeight(float value) {
    const int state = getLayoutState();
    const bool stretched = Has(state, layoutOption::TOP) && Has(state, layoutOption::BOTTOM);
    rectTrans->SetSizeDelta({rectTrans->SizeDelta().x, stretched ? value - ParentSize().y : value});
}

void transform2D::addChild(const Ref<transform2D>& child) {
    // Adding the same child twice changes nothing, not even its scale or depth.
    if (std::ranges::find(children, child) != children.end()) return;
    child->rectTrans->SetParent(rectTrans, false);
    children.push_back(child);
    // This link is what lets getLayoutValue measure the child; without it every distance reads 0.
    child->getParent = this;
    const Vector3 position = child->rectTrans->LocalPosition();
    child->rectTrans->SetLocalPosition({position.x, position.y, 0});
    // A scale given to the child before it was added is lost here.
    child->rectTrans->SetLocalScale(Vector3(1));
}

void transform2D::removeChild(const Ref<transform2D>& child) {
    std::erase(children, child);
    // The child leaves the list in any case, but one whose rectangle has since moved under another
    // parent keeps that parent and its getParent.
    if (child->rectTrans->Parent() != rectTrans) return;
    child->rectTrans->SetParent(nullptr, false);
    child->getParent = nullptr;
}

// The new node starts with an empty children list, no percentages and no getParent, though its
// object sits under the same parent. It has to go through addChild before its layout distances can
// be read.
Ref<transform2D> transform2D::clone() const {
    const Handle<GameObject> copy = Instantiate(rectTrans->GetGameObject(), rectTrans->Parent());
    return New<transform2D>(RectTransform::Require(*copy));
}

Vector2 transform2D::ParentSize() const {
    const Handle<Transform> parent = rectTrans->Parent();
    if (const Handle<RectTransform> rect = parent ? RectTransform::Of(*parent) : nullptr) return rect->Size();
    // Used both when there is no parent and when the parent has no rectangle.
    return {screenWidth, screenHeight};
}

int transform2D::getLayoutState() {
    // -1 means that the anchors haven't been read yet. After the first read, anchors set directly
    // on rectTrans go unnoticed; changes made through ChangeLayout keep the cache right.
    if (_layoutState != -1) return _layoutState;
    const Vector2 min = rectTrans->AnchorMin(), max = rectTrans->AnchorMax();
    int state = 0;
    if (min.x == 0) state |= static_cast<int>(layoutOption::LEFT);
    if (max.y == 1) state |= static_cast<int>(layoutOption::TOP);
    if (max.x == 1) state |= static_cast<int>(layoutOption::RIGHT);
    if (min.y == 0) state |= static_cast<int>(layoutOption::BOTTOM);
    if (min.x == 0.5f) state |= static_cast<int>(layoutOption::H_CENTER);
    if (min.y == 0.5f) state |= static_cast<int>(layoutOption::V_CENTER);
    // Anchors (0, 0.5) to (0, 0.5) give LEFT and V_CENTER, 1 + 32 = 33, the value that AnchorsOf
    // maps back to the same anchors.
    return lastLayerOut = _layoutState = state;
}

int transform2D::layoutState() { return isPer ? 0 : getLayoutState(); }
void transform2D::setLayoutState(int state) { ChangeLayout(state); }
int transform2D::layoutPercentState() { return isPer ? getLayoutState() : 0; }
// Both setters change the same state. Setting a percentage state does not turn percentage mode on;
// SetPerStats does that.
void transform2D::setLayoutPercentState(int state) { ChangeLayout(state); }

void transform2D::ChangeLayout(int state) {
    // Has to come before the anchors change: on first use the state is read from them, and the old
    // one would be lost.
    const int old = getLayoutState();
    const Vector2 parent = ParentSize();
    AnchorsTypeClass::setAnchorsType(rectTrans, state);
    // The anchored position counts from a point that moves by half the parent for each edge held or let go.
    Vector2 shift{0};
    const auto edge = [&](layoutOption option, Vector2 whenGained) {
        if (Has(old, option) != Has(state, option)) shift += Has(state, option) ? whenGained : -whenGained;
    };
    // Going from the centre to LEFT in a parent 1920 wide adds 960 to x. Going from LEFT to RIGHT
    // takes off 960 twice, so a node at 100 from the left edge ends at -1820 from the right edge,
    // the same place.
    edge(layoutOption::LEFT, {parent.x / 2, 0});
    edge(layoutOption::RIGHT, {-parent.x / 2, 0});
    edge(layoutOption::BOTTOM, {0, parent.y / 2});
    edge(layoutOption::TOP, {0, -parent.y / 2});
    rectTrans->SetAnchoredPosition(rectTrans->AnchoredPosition() + shift);

    Vector2 sizeDelta = rectTrans->SizeDelta();
    // Once both edges are held, the size delta no longer includes the parent's size: a width of
    // 300 in 1920 becomes -1620. Letting one edge go adds the 1920 back. Without this the node
    // would change size along with its anchors.
    const auto stretch = [&](layoutOption a, layoutOption b, int axis) {
        const bool was = Has(old, a) && Has(old, b), is = Has(state, a) && Has(state, b);
        if (was != is) sizeDelta[axis] += is ? -parent[axis] : parent[axis];
    };
    stretch(layoutOption::LEFT, layoutOption::RIGHT, 0);
    stretch(layoutOption::TOP, layoutOption::BOTTOM, 1);
    rectTrans->SetSizeDelta(sizeDelta);
    lastLayerOut = _layoutState = state;
}

float transform2D::getLayoutValue(layoutOption option) {
    if (!getParent || !Has(getLayoutState(), option)) return 0;
    const Vector2 parent = ParentSize(), size = rectTrans->Size(), pivot = rectTrans->Pivot();
    const Vector2 min = rectTrans->AnchorMin(), max = rectTrans->AnchorMax();
    // The pivot's place from the parent's lower left corner: the anchored position counts from the
    // point that lies at the pivot's fraction between the anchors.
    const Vector2 at = (min + (max - min) * pivot) * parent + rectTrans->AnchoredPosition();
    const Edges edges{.left = at.x - pivot.x * size.x,
                      .right = at.x + (1 - pivot.x) * size.x,
                      .bottom = at.y - pivot.y * size.y,
                      .top = at.y + (1 - pivot.y) * size.y};
    // Edge distances are positive inside the parent; the centre values are offsets between the two
    // centres. In a parent 1000 wide, a node from 50 to 250 has LEFT 50, RIGHT 750 and H_CENTER
    // -350, each read while its option is held.
    switch (option) {
        case layoutOption::LEFT: return edges.left;
        case layoutOption::RIGHT: return parent.x - edges.right;
        case layoutOption::BOTTOM: return edges.bottom;
        case layoutOption::TOP: return parent.y - edges.top;
        case layoutOption::H_CENTER: return (edges.left + edges.right - parent.x) / 2;
        case layoutOption::V_CENTER: return (edges.bottom + edges.top - parent.y) / 2;
    }
    return 0;
}

void transform2D::setLayoutValue(layoutOption option, float value) {
    // Works by the difference from the present distance, so the node needs a getParent and must
    // hold the option for that distance to be a real one.
    const float difference = value - getLayoutValue(option);
    const int state = getLayoutState();
    const auto opposite = [](layoutOption edge) {
        switch (edge) {
            case layoutOption::LEFT: return layoutOption::RIGHT;
            case layoutOption::RIGHT: return layoutOption::LEFT;
            case layoutOption::TOP: return layoutOption::BOTTOM;
            case layoutOption::BOTTOM: return layoutOption::TOP;
            default: return edge;
        }
    };
    // Which way a larger value moves the node.
    Vector2 direction{0};
    if (option == layoutOption::LEFT || option == layoutOption::H_CENTER) direction = {1, 0};
    if (option == layoutOption::RIGHT) direction = {-1, 0};
    if (option == layoutOption::BOTTOM || option == layoutOption::V_CENTER) direction = {0, 1};
    if (option == layoutOption::TOP) direction = {0, -1};
    // A centre option is its own opposite, so it moves the node and never resizes it.
    const bool stretched = opposite(option) != option && Has(state, opposite(option)) && Has(state, option);
    if (!stretched) {
        rectTrans->SetAnchoredPosition(rectTrans->AnchoredPosition() + direction * difference);
        return;
    }
    // The opposite edge stays where it is. With a centred pivot, raising LEFT from 50 to 70 moves
    // the pivot by 10 and narrows the node by 20, so the left edge moves by 20 and the right one
    // by nothing.
    rectTrans->SetAnchoredPosition(rectTrans->AnchoredPosition() + direction * (difference / 2));
    Vector2 sizeDelta = rectTrans->SizeDelta();
    sizeDelta[IsHorizontal(option) ? 0 : 1] -= difference;
    rectTrans->SetSizeDelta(sizeDelta);
}

void transform2D::SetPerStats(const std::vector<layoutOption>& options, const std::vector<float>& values) {
    isPer = true;
    // Options beyond the end of values get 0, and percentages stored earlier for other options
    // stay. Nothing moves until RefreshPer.
    for (size_t i = 0; i < options.size(); ++i) UiPer[options[i]] = i < values.size() ? values[i] : 0;
}

void transform2D::RefreshPer() {
    const Vector2 parent = ParentSize();
    for (const auto& [option, percent] : UiPer)
        setLayoutValue(option, (IsHorizontal(option) ? parent.x : parent.y) * percent / 100);
    // Children come after this node because their percentages are taken of the size it has just
    // been given. At 25 percent, LEFT under a parent 1920 wide becomes 480.
    for (const Ref<transform2D>& child : children) child->RefreshPer();
}

bool transform2D::ContainsCanvasPoint(float /*x*/, float /*y*/, float /*tolerance*/) const {
    Debug::LogWarning("transform2D.ContainsCanvasPoint answers true for every point");
    return true;
}

}  // namespace widgets2d::framework
