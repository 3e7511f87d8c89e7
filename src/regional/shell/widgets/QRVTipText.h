#pragma once

#include "foundation/Prelude.h"

class UILocalizePro;

namespace QRV {

/// A notice that rises over the menu and goes. Notices shown together stack, each one below the one before.
class QRVTipText : public Component {
public:
    static constexpr Vector3 localPositionTarget{0, 200, 0};
    static constexpr Vector3 localPositionOrigin{0, 0, 0};
    static constexpr Vector3 localPositionInterval{0, -70, 0};
    static constexpr float speed = 100;  // units per second

    static Handle<QRVTipText> show(const std::string& key);
    void startShow(const std::string& key);

    static inline Handle<Transform> lastTrans;  // the newest notice's
    Handle<UILocalizePro> label;
    Handle<Transform> trans;

private:
    void Awake() override;
    void Update() override;

    REGISTERED(QRVTipText, Component);
};

}  // namespace QRV
