#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

/// The countdown of a duel run.
class QRVUIHud : public Component {
public:
    static void createOnMenu(const Handle<Label>& /*timeLabel*/, Action<float> /*setTime*/) { PENDING(); }
};
