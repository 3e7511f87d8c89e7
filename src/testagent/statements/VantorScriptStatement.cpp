/*
 * Gives statements one interface over two drivers, chosen by `editorToolOverride`. Without it,
 * phases, parameters and results pass to the base class and so to the core; with it, values are
 * looked up in `parameters`, results gather in `returnValues`, and completion hands them to the
 * runner. The flag, the parameters and the runner therefore have to be set before the first phase
 * is called.
 */
#include "testagent/statements/VantorScriptStatement.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "testagent/statements/StatementRunner.h"

namespace Probex {

SCRIPT_STATEMENT(VantorScriptStatement, "Probex.VantorScriptStatement", "INTERNAL_BASE_VANTOR_STATEMENT");

void VantorScriptStatement::Initialize() {
    if (!editorToolOverride) ScriptStatement::Initialize();
    SetCompleted();
}

void VantorScriptStatement::Run() {
    if (!editorToolOverride) ScriptStatement::Run();
    SetCompleted();
}

void VantorScriptStatement::Cleanup() {
    if (!editorToolOverride) ScriptStatement::Cleanup();
    SetCompleted();
}

void VantorScriptStatement::SetCompleted() {
    if (!editorToolOverride) {
        ScriptStatement::SetCompleted();
        return;
    }
    // The runner copies the results, so the list can be emptied afterwards; if it were kept, the
    // completion of a later phase would deliver them a second time.
    if (runner) runner->SetCompleted(&returnValues);
    returnValues.clear();
}

void VantorScriptStatement::SetFailed(const std::string& reason) {
    if (!editorToolOverride) {
        ScriptStatement::SetFailed(reason);
        return;
    }
    if (runner) runner->SetFailed(reason);
}

void VantorScriptStatement::AddReturnValue(const std::string& name, const std::string& type, const std::string& value) {
    returnValues.push_back({name, {}, value, type, {}});
}

void VantorScriptStatement::SetJson(const std::string& name, const std::string& json) {
    // The base's setters and getters are not virtual, so these versions are reached only by a call
    // made through this class or one derived from it.
    if (!editorToolOverride) return ScriptStatement::SetJson(name, json);
    AddReturnValue(name, "json", json);
}

void VantorScriptStatement::SetBool(const std::string& name, bool value) {
    if (!editorToolOverride) return ScriptStatement::SetBool(name, value);
    AddReturnValue(name, "bool", value ? "True" : "False");
}

void VantorScriptStatement::SetDouble(const std::string& name, double value) {
    if (!editorToolOverride) return ScriptStatement::SetDouble(name, value);
    AddReturnValue(name, "real", engine::ToText(value));
}

void VantorScriptStatement::SetString(const std::string& name, const std::string& value) {
    if (!editorToolOverride) return ScriptStatement::SetString(name, value);
    AddReturnValue(name, "string", value);
}

float VantorScriptStatement::GetFloat(const std::string& name) {
    if (!editorToolOverride) return ScriptStatement::GetFloat(name);
    return static_cast<float>(engine::ParseDouble(FindParameter(name, "real")));
}

double VantorScriptStatement::GetDouble(const std::string& name) {
    if (!editorToolOverride) return ScriptStatement::GetDouble(name);
    return engine::ParseDouble(FindParameter(name, "real"));
}

std::string VantorScriptStatement::GetString(const std::string& name) {
    std::string value = editorToolOverride ? FindParameter(name, "string") : ScriptStatement::GetString(name);
    // In the editor a missing parameter comes back empty and so fails twice, first in the look-up
    // and then here; the runner's flag is simply set again.
    if (engine::Text::IsBlank(value)) SetFailed("String " + name + " was null, whitespace or empty");
    return value;
}

std::string VantorScriptStatement::FindParameter(const std::string& name, const std::string& type) {
    for (const Parameter& parameter : parameters) {
        // A "word" parameter serves either kind of read: one with the value 2.5 satisfies both
        // GetDouble and GetString.
        if (parameter.Name == name && (parameter.Type == type || parameter.Type == "word")) return parameter.Value;
    }
    SetFailed("Could not find " + name + " variable in editor parameters");
    return "";
}

}  // namespace Probex
