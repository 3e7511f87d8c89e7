#pragma once

#include <string>

#include "engine/core/LogMessages.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Probex {

/// The scene component that starts the test agent when the game is launched with agent parameters, updates it once a
/// frame and stops it. It also keeps the process's log listeners: texts that a test waits to hear in the engine's log,
/// or must never hear.
class RunProbex : public engine::Component {
public:
    /// Adds a listener; `expected` true waits for the text, false fails the running test each time it is heard. A
    /// text that is already listened for is refused with the table's duplicate-key error.
    static void AddListener(const std::string& listener, bool expected);
    static void RemoveListener(const std::string& listener);
    /// Whether an expected listener for that text still waits; for a blank text, whether any does.
    static bool CheckForListener(const std::string& listener);
    /// Checks one message of the engine's log against the listeners.
    static void LogCallback(const std::string& message, const std::string& stackTrace, engine::Log::LogType type);

    /// Listener text to whether it is expected (true) or forbidden (false), in the order they were added.
    static inline engine::OrderedMap<std::string, bool> registeredLogHandlerValues;

    REGISTERED(RunProbex, Component);
};

}  // namespace Probex
