#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Button;
}
class UIColorFX;

namespace QRV {

/// The content of the privacy-consent popup: its accept button stays grey and dead until the player ticks the consent
/// box, and a link opens the privacy policy.
class PopupPrivacyTip : public Component {
public:
    static constexpr const char* kAcceptButtonPath = "TwoButtons/AcceptButton";
    static constexpr float kGreyed = -1;
    static constexpr float kPlain = 0;

    void OnConsentChanged(bool consented);
    void OnPrivacyLinkClick();

private:
    void Awake() override;

    Handle<Button> m_acceptButton;
    Handle<UIColorFX> m_acceptColorFx;

    REGISTERED(PopupPrivacyTip, Component);
};

}  // namespace QRV
