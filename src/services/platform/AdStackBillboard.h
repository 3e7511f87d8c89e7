#pragma once

#include "foundation/Prelude.h"

/// An advert surface placed in the sea. In this edition every billboard hides itself the moment it is made.
class AdStackBillboard : public Component {
public:
    CLASS_ENUM(ELocation, reef, mako, hammerhead, tiger, greatWhite, alien);

    ELocation m_location = ELocation::reef;
    Handle<Transform> m_adTransform;  // tested against the camera
    bool m_metricSent = false;        // the impression has been reported, or never may be

private:
    void Awake() override;
    void FixedUpdate() override {}

    /// The stores' behaviour: shown while allowed, its first sight reported once, hidden on the results.
    void AwakeTarvo();
    void FixedUpdateTarvo();

    REGISTERED(AdStackBillboard, Component);
};
