#pragma once

#include "regional/identity/INativeImplementation.h"

/// Holds the one way to the operator's SDK.
namespace IAPCNManager {

inline INativeImplementation& Instance() {
    PENDING();
    static INativeImplementation m_implementation;
    return m_implementation;
}

}  // namespace IAPCNManager
