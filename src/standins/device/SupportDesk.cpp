#include "standins/device/SupportDesk.h"

#include "engine/core/Log.h"
#include "engine/platform/Bridge.h"

namespace standins {
namespace {

using namespace engine;

std::vector<SupportDeskCall>& Calls() {
    static std::vector<SupportDeskCall> calls;
    return calls;
}

JavaMethod Recording(std::string method) {
    return [method](const JavaArguments& arguments) -> JavaValue {
        SupportDeskCall call{method, {}};
        for (const JavaValue& argument : arguments) call.arguments.push_back(argument);
        Log::Info("The support desk is asked to " + method);
        Calls().push_back(std::move(call));
        return {};
    };
}

}  // namespace

void InstallSupportDesk() {
    Calls().clear();
    const JavaObject sdk = JavaObject::Make("morvane.support.CareDeskSdk");
    for (const char* method : {"setLanguage", "install", "showFAQs"}) sdk.Define(method, Recording(method));
    Bridge::DefineClass("morvane.support.CareDeskSdk").DefineAnswer("getInstance", sdk);
}

const std::vector<SupportDeskCall>& SupportDeskCalls() { return Calls(); }

}  // namespace standins
