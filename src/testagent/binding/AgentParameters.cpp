#include "testagent/binding/AgentParameters.h"

namespace Probex {
namespace {

using Table = pbxcoresharpPINVOKE;

}  // namespace

void Address::Dispose(bool) { Release(&Table::delete_Address); }

std::string Address::GetAddress() const {
    std::string host = Table::TakeString(Table::Address_GetAddress(swigCPtr));
    RaisePending();
    return host;
}

std::uint32_t Address::GetPort() const {
    const std::uint32_t port = Table::Address_GetPort(swigCPtr);
    RaisePending();
    return port;
}

AgentParameters::AgentParameters() : AgentParameters(Table::new_AgentParameters__SWIG_0(), true) { RaisePending(); }

void AgentParameters::Dispose(bool) { Release(&Table::delete_AgentParameters); }

bool AgentParameters::Parse(const std::string& value) {
    const bool understood = Table::AgentParameters_Parse(swigCPtr, value.c_str()) != 0;
    RaisePending();
    return understood;
}

std::unique_ptr<Address> AgentParameters::GetFarmAddress() {
    auto address = std::make_unique<Address>(Table::AgentParameters_GetFarmAddress(swigCPtr), true);
    RaisePending();
    return address;
}

Platform CSharpUtils::GetPlatform() {
    const auto platform = static_cast<Platform>(Table::CSharpUtils_GetPlatform());
    RaisePending();
    return platform;
}

}  // namespace Probex
