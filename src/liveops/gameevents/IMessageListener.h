#pragma once

#include "foundation/Prelude.h"

/// Hears the messages of the game-trigger bus.
class IMessageListener {
public:
    virtual ~IMessageListener() = default;
    virtual void OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) = 0;
};
