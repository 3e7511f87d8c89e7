#pragma once

#include "engine/core/Color.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/Prelude.h"
#include "regional/shell/RegionalHooks.h"

namespace engine {
class Image;
}

namespace QRV {

/// A page dot, which changes its colour and size while it is selected. Templates call it "QRVSelectable".
class Selectable : public Component {
public:
    /// Clicks are ignored while the blocker answers true.
    void setup(int id, BoolVoid clickBlocker);
    void setSelected(bool isOn);
    void onClicked();
    int ID() const { return id; }

    Event<Handle<Selectable>> clickedListener;

private:
    void Awake() override;

    Color color = Color::kWhite;
    Vector2 localScale{1, 1};
    Color initColor;
    Vector2 initLocalScale{1, 1};
    Handle<Image> image;
    int id = 0;
    BoolVoid clickBlocker;

    REGISTERED(Selectable, Component);
};

/// A scroll view that tells when a drag ends. Templates call it "QRVScrollView".
class ScrollView : public engine::ScrollView {
public:
    void OnEndDrag(const PointerEvent& event) override;

    Event<> onEndDrag;

    REGISTERED(ScrollView, engine::ScrollView);
};

/// Moves the vertical list on its object to a height, and then lets it settle on the nearest row.
class QRVCenterOnChild : public Component {
public:
    using OnCenterHandler = Event<Handle<GameObject>>;

    /// Measures the rows; call it once they are in place.
    void Step();
    /// `speed` is the share of the remaining way that each physics step covers.
    void OnDrag(float distance, float speed);
    void OnEndDrag();
    /// Also takes that row as the centred one.
    float FindClosestPos(float height);

    float m_centerSpeed = 15;
    OnCenterHandler onCenter;

private:
    void FixedUpdate() override;
    void Update() override;
    /// Returns how far it still is.
    float MoveTowards(float height, float share);

    Handle<engine::ScrollView> m_scrollView;
    Handle<RectTransform> m_container;
    std::vector<float> m_childrenPos;
    float m_targetPos = 0;
    bool m_centering = false;
    Handle<GameObject> m_centerChild;
    bool m_startDrag = false;
    float m_distance = 0;
    float m_moveSpeed = 0;

    REGISTERED(QRVCenterOnChild, Component);
};

}  // namespace QRV
