#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace QRV {

/// Puts a small red badge on its object.
class NotificationGlobe : public Component {
public:
    std::string text() const;
    void SetText(std::string text);

private:
    void Awake() override;

    Handle<Label> info;

    REGISTERED(NotificationGlobe, Component);
};

}  // namespace QRV
