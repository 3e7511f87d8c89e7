/*
 * Gathers findings in a list that `Build` hands to the result without copying it. Contexts form a
 * stack whose top is written into a finding when it is added, so later pushes and pops leave
 * earlier findings as they were.
 */
#include "foundation/validation/ValidationBuilder.h"

#include "engine/core/Errors.h"

namespace Tarvo {

ValidationBuilder::ValidationBuilder(const IValidationResult& nestedResult)
    : _validationResultType(nestedResult.Result()) {
    *_validationLogs = nestedResult.Logs();
}

void ValidationBuilder::Error(const std::string& log) {
    Add(ValidationLogType::Error, log);
    _validationResultType = ValidationResultType::Error;
}

void ValidationBuilder::PushContext(std::string context) {
    // The stack exists from the first push on, which is how `PopContext` tells a harmless pop from
    // one too many.
    if (!_contextsStack) _contextsStack.emplace();
    _contextsStack->push_back(std::move(context));
}

void ValidationBuilder::PopContext() {
    if (!_contextsStack) return;
    if (_contextsStack->empty()) throw engine::StateError("There is no validation context left to pop");
    _contextsStack->pop_back();
}

void ValidationBuilder::Add(ValidationLogType type, const std::string& log) {
    bool hasContext = _contextsStack && !_contextsStack->empty();
    _validationLogs->push_back({type, hasContext ? "[" + _contextsStack->back() + "]: " + log : log});
}

}  // namespace Tarvo
