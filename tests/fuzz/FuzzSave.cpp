#include <cstdint>
#include <cstdlib>

#include "../save/HostileImport.h"
#include "engine/core/Log.h"

/// Start it from tests/save/hostile, and put what it finds there: the tests replay that folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Clock::UseVirtual();
    Log::SetPrinting(false);
    if (!ImportsSoundly(Bytes(reinterpret_cast<const char*>(data), size))) std::abort();
    return 0;
}
