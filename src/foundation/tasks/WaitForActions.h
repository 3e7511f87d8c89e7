#pragma once

#include "foundation/Prelude.h"

/// Starts a fixed number of actions that answer by callback, and raises one event with all their results, in the order
/// of registration, when the last has answered. It serves once. Make it with `New`.
template <class T>
class WaitForActions : public Object {
public:
    using Work = Action<int, Action<T>>;

    explicit WaitForActions(int totalActions)
        : _waitingForActions(totalActions), _actionResults(totalActions), _totalActions(totalActions) {}

    int TotalActions() const { return _totalActions; }
    bool Locked() const { return _locked; }

    /// Returns the action's index.
    int WaitFor(Work action) {
        if (!action) throw ArgumentError("Action must not be null.");
        if (_locked) throw StateError("Run() has been called. Cannot add more.");
        if (_actionsInProgress == _totalActions) {
            throw StateError("Trying to add too many actions. You set NumActions to: " + std::to_string(_totalActions));
        }
        _waitingForActions[_actionsInProgress] = std::move(action);
        return _actionsInProgress++;
    }

    void Run() {
        if (_locked) throw StateError("Run() has already been called.");
        if (_actionsInProgress != _totalActions) {
            throw StateError("WaitForActions initialized with size " + std::to_string(_totalActions) +
                             ", but only added " + std::to_string(_actionsInProgress));
        }
        _locked = true;
        if (_totalActions == 0) return Finish();
        const std::vector<Work> actions = std::exchange(_waitingForActions, {});
        for (int index = 0; index < _totalActions; ++index) {
            actions[index](index, {Keep(this), [this, index](T result) { OnResult(index, std::move(result)); }});
        }
    }

    Event<const std::vector<T>&> ActionsFinished;

private:
    void OnResult(int index, T result) {
        if (_actionResults.empty()) return;
        _actionResults[index] = std::move(result);
        if (--_actionsInProgress <= 0) Finish();
    }

    void Finish() {
        ActionsFinished(std::exchange(_actionResults, {}));
        _actionsInProgress = 0;
    }

    std::vector<Work> _waitingForActions;
    std::vector<T> _actionResults;
    int _actionsInProgress = 0;  // registered so far; after `Run`, not yet answered
    const int _totalActions;
    bool _locked = false;
};
