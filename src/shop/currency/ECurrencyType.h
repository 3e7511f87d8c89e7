/*
 * Defines the two currencies as the enum that CurrencyManager.h forward-declares over int.
 */
#pragma once

#include "engine/core/Enum.h"

ENUM(ECurrencyType, Coins, Gems);
