#pragma once

#include "foundation/Prelude.h"

namespace QRV {

class QRVQuantities;
class Tween;

/// The duel point balance on the menus that spend or earn points: it counts to a balance that changed since it last
/// looked, and otherwise jumps to it. Flying points land on it.
class QRVPointAmount : public Component {
public:
    /// A counter from the template, under the parent.
    static Handle<QRVPointAmount> createOn(const Handle<Transform>& parent);

    Vector3 poinTargetPosition() const;
    void updateAmount();

    Handle<QRVQuantities> pointAmount;
    Handle<Tween> tween;

private:
    void OnEnable() override;

    REGISTERED(QRVPointAmount, Component);
};

}  // namespace QRV
