#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

/// The test farm's address, as the agent parameters give it.
class Address : public SwigProxy {
    PROBEX_PLAIN_PROXY(Address)

public:
    /// The farm's host.
    std::string GetAddress() const;
    std::uint32_t GetPort() const;
};

/// The parameters that the test farm launches the game with, and the farm's address in them.
class AgentParameters : public SwigProxy {
    PROBEX_PLAIN_PROXY(AgentParameters)

public:
    AgentParameters();

    /// Whether the text was understood. A rejection is no error.
    bool Parse(const std::string& value);
    /// A new address on every call, owned by its proxy.
    std::unique_ptr<Address> GetFarmAddress();
};

/// The platforms that the core can be built for.
ENUM(Platform, x64, Durango, Durango_GDK, Scarlett, Linux, GGP, Orbis, Prospero, Nx, Android, iOS);

class CSharpUtils {
public:
    /// The platform the core was built for.
    static Platform GetPlatform();
};

}  // namespace Probex
