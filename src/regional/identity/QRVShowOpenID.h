#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

/// A label for customer support: empty until its screen has been opened five times, and then the account's ids.
class QRVShowOpenID : public Component {
public:
    Handle<Label> label;

private:
    void Awake() override;

    static inline int openNum = 0;

    REGISTERED(QRVShowOpenID, Component);
};
