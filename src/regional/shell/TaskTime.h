#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// The daily task of playing between two hours.
class TaskTime : public Component {
public:
    std::string TimeStart() const {
        PENDING();
        return {};
    }
    std::string TimeEnd() const {
        PENDING();
        return {};
    }
    std::string RewardDescription() const {
        PENDING();
        return {};
    }
};

}  // namespace QRV
