#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "testagent/statements/VantorScriptStatement.h"

namespace Probex::Utilities::EditorTesting {

/// Drives one statement through its phases in the editor, without the core: a phase is called once a frame until the
/// statement completes or fails it. The runner removes itself when the statement is done.
class StatementRunner : public engine::Component {
public:
    enum class State { Ready = 0, Initialize = 1, Run = 2, Cleanup = 3, Done = 4 };

    bool StatementRunning() const { return statementRunning; }
    bool HasFailed() const { return failed; }

    /// Called by the statement; the given results are added to `output` in order.
    void SetCompleted(const std::vector<Parameter>* parameters);
    void SetFailed(const std::string& reason);
    void Output(const std::string& message);

    void Update() override;

    State state = State::Ready;
    VantorScriptStatement* statement = nullptr;
    bool failed = false;
    bool completed = false;
    std::vector<Parameter> output;

private:
    bool statementRunning = false;

    REGISTERED(StatementRunner, Component);
};

}  // namespace Probex::Utilities::EditorTesting
