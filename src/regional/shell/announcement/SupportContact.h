#pragma once

#include "foundation/Prelude.h"

/// Shows the address of the customer service on its object's label.
class SupportContact : public Component {
public:
    static std::string Address();

private:
    void Awake() override;

    REGISTERED(SupportContact, Component);
};
