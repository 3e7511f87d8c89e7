#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine
class DAZManager;

/// What the jam is for, with the trees planted (or, in the ocean variant, the garbage collected) by players
/// worldwide; the ocean variant also has a Play button.
class Popup_DAZInfo : public UIPopup {
public:
    static constexpr float kPlainBodyWidth = 1027;

    void OnButton_Play();
    void OnButton_Logo();

    Handle<GameObject> m_dazLayout, m_4RovizLayout;
    Handle<GameObject> m_mangrove, m_vacuum;
    Handle<Label> m_worldWideCounter;
    Handle<Image> m_worlWideFill;
    Handle<RectTransform> m_worlwideFill4Roviz;
    Handle<RectTransform> m_arrow;
    Handle<GameObject> m_acceptButton;
    Handle<GameObject> m_panelRight;
    Handle<GameObject> m_4RovizVisit, m_dazVisit;
    Handle<Label> m_worldWideTitle;
    Ref<DAZManager> m_dazManager;

protected:
    void Start() override;

private:
    void ShowWorldwide();
    void SetUpPlay();

    REGISTERED(Popup_DAZInfo, UIPopup);
};
