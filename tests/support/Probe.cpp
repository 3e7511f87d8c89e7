/*
 * The trace and the pending actions are globals shared by every probe; Take() empties the trace
 * but leaves the actions waiting.
 */
#include "support/Probe.h"

#include "engine/core/Register.h"

namespace {

std::string g_trace;
std::map<std::string, std::function<void(Probe&)>> g_actions;

}  // namespace

REGISTER(Probe) {
    FIELD(m_number);
    FIELD(m_targets);
    OPTIONAL_FIELD(m_friend);
    MESSAGE(Ping);
}

Handle<Probe> Probe::Make(const std::string& name, const Handle<Transform>& parent) {
    return GameObject::Create(name, parent)->AddComponent<Probe>();
}

std::string Probe::Take() { return std::exchange(g_trace, {}); }
void Probe::On(const std::string& entry, std::function<void(Probe&)> action) { g_actions[entry] = std::move(action); }
// Counted instead of noted, so physics steps add no entries to the trace.
void Probe::FixedUpdate() { ++m_physicsSteps; }

void Probe::Note(const std::string& hook) {
    const std::string entry = Name() + "." + hook;
    g_trace += (g_trace.empty() ? "" : " ") + entry;
    // The action leaves the map before it runs, so it may hang a new one on the same entry.
    if (auto action = g_actions.extract(entry)) action.mapped()(*this);
}
