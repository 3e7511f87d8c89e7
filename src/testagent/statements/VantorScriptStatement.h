#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "testagent/statements/ScriptStatement.h"

namespace Probex::Utilities::EditorTesting {

class StatementRunner;

/// One parameter or result of a statement tried in the editor.
struct Parameter {
    std::string Name;
    std::string Description;
    std::string Value;
    std::string Type;
    std::vector<std::string> Words;
};

}  // namespace Probex::Utilities::EditorTesting

namespace Probex {

/// The base of the game's statements. A statement can also be driven by the editor's statement runner instead of the
/// core: it then reads its parameters from `parameters` and hands its results and its end to the runner.
class VantorScriptStatement : public ScriptStatement {
public:
    using Parameter = Utilities::EditorTesting::Parameter;

    VantorScriptStatement() = default;
    VantorScriptStatement(EntryPoints::Handle cPtr, bool cMemoryOwn) : ScriptStatement(cPtr, cMemoryOwn) {}

    /// Unless a statement overrides them, each phase completes at once.
    void Initialize() override;
    void Run() override;
    void Cleanup() override;
    void SetCompleted() override;
    void SetFailed(const std::string& reason) override;

    void SetJson(const std::string& name, const std::string& json);
    void SetBool(const std::string& name, bool value);
    void SetDouble(const std::string& name, double value);
    void SetString(const std::string& name, const std::string& value);
    float GetFloat(const std::string& name);
    double GetDouble(const std::string& name);
    /// A missing, empty or blank text fails the statement; the text is still returned.
    std::string GetString(const std::string& name);

    bool editorToolOverride = false;
    std::vector<Parameter> parameters;
    std::vector<Parameter> returnValues;
    Utilities::EditorTesting::StatementRunner* runner = nullptr;

private:
    /// The first parameter of that name whose type is `type` or "word"; none fails the statement and gives "".
    std::string FindParameter(const std::string& name, const std::string& type);
    void AddReturnValue(const std::string& name, const std::string& type, const std::string& value);
};

}  // namespace Probex
