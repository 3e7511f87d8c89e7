#include "testagent/agent/RunProbex.h"

#include <vector>

#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "testagent/binding/Router.h"

namespace Probex {

void RunProbex::AddListener(const std::string& listener, bool expected) {
    registeredLogHandlerValues.Add(listener, expected);
}

void RunProbex::RemoveListener(const std::string& listener) {
    if (auto found = registeredLogHandlerValues.find(listener); found != registeredLogHandlerValues.end()) {
        registeredLogHandlerValues.erase(found);
    }
}

bool RunProbex::CheckForListener(const std::string& listener) {
    if (engine::Text::IsBlank(listener)) {
        for (const auto& [text, expected] : registeredLogHandlerValues) {
            if (expected) return true;
        }
        return false;
    }
    const auto found = registeredLogHandlerValues.find(listener);
    return found != registeredLogHandlerValues.end() && found->second;
}

void RunProbex::LogCallback(const std::string& message, const std::string&, engine::Log::LogType) {
    std::vector<std::string> heard;
    for (const auto& [text, expected] : registeredLogHandlerValues) {
        if (message.find(text) != std::string::npos) heard.push_back(text);
    }
    for (const std::string& text : heard) {
        const auto found = registeredLogHandlerValues.find(text);
        if (found == registeredLogHandlerValues.end()) continue;
        if (found->second) {
            registeredLogHandlerValues.erase(found);
        } else {
            Test::Fail("Log Listener Fail: '" + text + "' was heard", "", "asserted");
        }
    }
}

REGISTER_AS(RunProbex, "Probex.RunProbex") {}

}  // namespace Probex
