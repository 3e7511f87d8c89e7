#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// A button that opens the duel profile popup to change the nickname and head.
class BtnProfileSettings : public Component {
public:
    static Handle<BtnProfileSettings> createOn(const Handle<Transform>& parent);
    void onClick();

    REGISTERED(BtnProfileSettings, Component);
};

}  // namespace QRV
