#pragma once

#include <map>

#include "foundation/Prelude.h"

/// An ability that a power-up lends the shark for one run. The trigger that owns it plays and stops it.
class PowerUpAbility : public Component {
public:
    /// Each argument is a key and a value joined by a colon.
    virtual void Setup(const std::vector<std::string>& args);
    virtual void PlayAbility() {}
    virtual void StopAbility() {}

    /// Null for no arguments. Each key maps to the piece after its first colon; an argument without one is an error.
    static std::optional<std::map<std::string, std::string>> GetFinalArguments(const std::vector<std::string>& args);

    REGISTERED(PowerUpAbility, Component);
};
