#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The memory counters that developer screens read by name.
namespace engine::Memory {

/// One counter, open until it is released: "Total Reserved Memory" (what the allocator holds from the system) and
/// "System Used Memory" (what the process has in memory). A name that the engine does not count gives an invalid
/// recorder.
class Recorder {
public:
    static Recorder Open(std::string_view counter);

    bool Valid() const { return m_counter.has_value(); }
    /// Bytes, as the counter stands now; 0 once released or when invalid.
    int64_t LastValue() const;
    void Release() { m_counter.reset(); }

private:
    enum class Counter { TotalReserved, SystemUsed };
    std::optional<Counter> m_counter;
};

}  // namespace engine::Memory
