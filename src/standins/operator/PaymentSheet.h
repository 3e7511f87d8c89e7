#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "standins/operator/Payments.h"

namespace engine {
class Image;
}

namespace standins {

/// The operator's own payment sheet: a plain window over the game, which charges nothing. It holds all input until it
/// is answered: approve (Enter, the gamepad's south button), decline as the operator refusing the payment, or close
/// (Escape, back, the east button) as the player's cancel;
/// the arrows and the d-pad move between the two buttons. It waits in real time, so a paused game does not stop it.
class PaymentSheet : public engine::Component {
public:
    static void Open(const PaymentRequest& request);
    /// Answers an open sheet as the player would have; nothing without one.
    static void CloseAs(Payment choice);
    static bool IsOpen();
    /// What the sheet says, top to bottom.
    static std::vector<std::string> Texts();

private:
    void Update() override;
    void OnDestroy() override;
    void Build();
    void Answer(Payment choice);
    void Focus(Payment button);
    std::optional<Payment> ButtonAt(engine::Vector2 point) const;

    PaymentRequest m_request;
    Payment m_focus = Payment::Approve;
    engine::Handle<engine::GameObject> m_approve;
    engine::Handle<engine::GameObject> m_decline;
    engine::Handle<engine::GameObject> m_close;
    engine::Handle<engine::Image> m_approveRing;
    engine::Handle<engine::Image> m_declineRing;
    bool m_answered = false;

    REGISTERED(PaymentSheet, engine::Component);
};

}  // namespace standins
