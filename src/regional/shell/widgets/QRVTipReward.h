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

/// Covers the screen to list what the player has just received. A tap closes it, once its items have appeared.
class QRVTipReward : public Component {
public:
    using Items = std::vector<QRVTipItemView::TipItem>;

    static Handle<QRVTipReward> show(const Items& items, Action<> onClose = nullptr);

    void setup(const Items& items);
    void onClicked();

private:
    Routine AllowClickAfter(float seconds);

    Handle<QRVTipItemView> m_itemTemplate;  // inactive; its tween lasts as long as taps are ignored
    Action<> onClose;
    bool noClick = false;

    REGISTERED(QRVTipReward, Component);
};

}  // namespace QRV
