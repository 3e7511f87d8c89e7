#pragma once

#include "foundation/Prelude.h"

/// Expands the text ids written as #{ID}# inside its label's text.
class UIPopulateTIDs : public Component {
    void Start() override;

    REGISTERED(UIPopulateTIDs, Component);
};
