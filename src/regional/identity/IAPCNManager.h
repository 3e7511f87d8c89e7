#pragma once

#include "regional/identity/INativeImplementation.h"

/// Holds the one way to the operator's SDK.
namespace IAPCNManager {

INativeImplementation& Instance();

}  // namespace IAPCNManager
