/*
 * Writes a validation result as text, one line at a time.
 */
#include "foundation/validation/ValidationResult.h"

#include "engine/core/Format.h"

namespace Tarvo {

std::string ValidationResult::ToStringPretty() const {
    // The buffer outlives the call, so without clearing it the text of an earlier call would stay
    // in front.
    _cachedStringBuilder.clear();
    _cachedStringBuilder += engine::Format("Result: {0}", m_result) + '\n';
    for (const ValidationLog& log : Logs()) {
        _cachedStringBuilder += engine::Format("-{0}: {1}", log.ValidationLogType, log.LogMessage) + '\n';
    }
    return _cachedStringBuilder;
}

}  // namespace Tarvo
