#pragma once

#include <cstddef>
#include <functional>

/// Threads for work that splits into independent pieces.
namespace engine::Workers {

/// How many threads `ForEach` uses: one for each core, up to 8.
unsigned Count();

/// Calls `work` once for each index below `count`, on `Count()` threads at most, and returns when all are done. The
/// first exception thrown is thrown again here, after the rest have finished.
void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

/// Lowers the calling thread's priority, so that it takes little from threads that want the same core.
void YieldToOthers();

}  // namespace engine::Workers
