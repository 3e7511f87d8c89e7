#pragma once

#include "foundation/Prelude.h"

/// Opens the publisher's support desk.
namespace MorvCustomerSupport {

inline void ShowDialog() { PENDING(); }

}  // namespace MorvCustomerSupport
