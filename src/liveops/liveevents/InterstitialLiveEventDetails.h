#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}
class UIPopup;
namespace Tarvo {
class LiveEvent;
}

/// A full page over the live event's information: what it asks for, with the shark, the accessory and the target
/// shown as objects. Any tap, the back key, Space or Enter closes it.
class InterstitialLiveEventDetails : public Component {
public:
    void OnTab_Screen();
    /// True: the back key closed it.
    bool BackButtonPressed();

    bool m_popupIgnoreBackButton = false;
    Handle<UIPopup> m_currentPopup;
    bool m_wasUICurrencyEnabled = false;
    Handle<Label> m_description;
    Handle<GameObject> m_sharkPanel;
    Handle<Label> m_sharkName;
    Handle<Transform> m_sharkTransform;
    Handle<GameObject> m_targetPanel;
    Handle<Label> m_targetName;
    Handle<Transform> m_targetTransform;
    Handle<GameObject> m_itemPanel;
    Handle<Label> m_itemName;           // no operation writes it
    Handle<Transform> m_itemTransform;  // no operation writes it

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void ShowEvent();
    void ShowTarget(const Tarvo::LiveEvent& event);
    void Place(std::string_view templatePath, const Handle<Transform>& anchor);

    bool m_shown = false;

    REGISTERED(InterstitialLiveEventDetails, Component);
};
