/*
 * Defines the channels listed in `ZQ_CHANNELS` and gathers their addresses for callers that need
 * them all.
 */
#include "foundation/logging/ZQ.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace ZQ {

// The identifier doubles as the prefix, a literal that outlives the channel: X(Flow) defines
// `Flow` with prefix "Flow".
#define ZQ_DEFINE(name) constinit GulpySharkLogger name(#name);
ZQ_CHANNELS(ZQ_DEFINE)

std::vector<GulpySharkLogger*> GetAllLoggers() {
#define ZQ_ADDRESS(name) &name,
    std::vector<GulpySharkLogger*> loggers{ZQ_CHANNELS(ZQ_ADDRESS)};
    std::ranges::sort(loggers, {},
                      [](const GulpySharkLogger* logger) { return engine::Text::ToLower(logger->Prefix()); });
    return loggers;
}

}  // namespace ZQ
