#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace QRV {

/// One item of a reward tip.
class QRVTipItemView : public Component {
public:
    struct TipItem {
        std::string info;
        Ref<Sprite> sprite;
    };

    void setup(const TipItem& item);

    Handle<Image> icon;
    Handle<Label> description;

    REGISTERED(QRVTipItemView, Component);
};

/// Covers the screen to list what the player has just received. A tap closes it, once its items have appeared, and so
/// do the keyboard's and a gamepad's confirm and back keys: it keeps their focus while it is up, over a popup that
/// opens under it too, and gives the focus back to what had it when it closes.
class QRVTipReward : public Component {
public:
    using Items = std::vector<QRVTipItemView::TipItem>;

    /// Whether a tip is up, over every menu and popup: the back key is its alone.
    static bool IsShowing() { return s_showing > 0; }

    static Handle<QRVTipReward> show(const Items& items, Action<> onClose = nullptr);
    /// Shows the tip once no popup is open: one that closes after it gives the focus back to what had it, which leaves
    /// the keyboard and a gamepad no way to close the tip. Start it on the component that waits.
    static Routine showWhenPopupsClose(Items items);

    void setup(const Items& items);
    void onClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine AllowClickAfter(float seconds);

    static inline int s_showing = 0;
    engine::Handle<engine::GameObject> m_focusBehind;  // what had the focus when something under the tip took it

    Handle<QRVTipItemView> m_itemTemplate;  // inactive; its tween lasts as long as taps are ignored
    Action<> onClose;
    bool noClick = false;

    REGISTERED(QRVTipReward, Component);
};

}  // namespace QRV
