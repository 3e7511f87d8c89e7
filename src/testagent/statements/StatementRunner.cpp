/*
 * Steps a statement through its phases in the editor with one state check per update. The
 * statement's calls only set flags and collect results; the next update reads the flags, moves the
 * state on and then calls the matching phase.
 */
#include "testagent/statements/StatementRunner.h"

#include <exception>

#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"

namespace Probex::Utilities::EditorTesting {

void StatementRunner::SetCompleted(const std::vector<Parameter>* parameters) {
    completed = true;
    if (parameters) output.insert(output.end(), parameters->begin(), parameters->end());
}

void StatementRunner::SetFailed(const std::string&) { failed = true; }

void StatementRunner::Output(const std::string&) {}

void StatementRunner::Update() {
    // Failure is tested before completion, so a phase that reported both goes straight to Done.
    if (failed) {
        state = State::Done;
    } else if (completed) {
        // The enum values follow the phase order, so adding one gives the next phase: Run (2)
        // becomes Cleanup (3), which is called in this same update.
        state = static_cast<State>(static_cast<int>(state) + 1);
        completed = false;
    }
    try {
        switch (state) {
            case State::Ready:
                if (statement) {
                    state = State::Initialize;
                    statementRunning = true;
                }
                break;
            case State::Initialize: statement->Initialize(); break;
            case State::Run: statement->Run(); break;
            case State::Cleanup: statement->Cleanup(); break;
            case State::Done: engine::Destroy(engine::Handle<engine::SceneThing>(this)); break;
        }
    } catch (const std::exception& error) {
        SetFailed(error.what());
    }
}

REGISTER_AS(StatementRunner, "Probex.Utilities.EditorTesting.StatementRunner") {}

}  // namespace Probex::Utilities::EditorTesting
