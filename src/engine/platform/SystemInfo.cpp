/*
 * Holds the process's one device record, built on first use.
 */
#include "engine/platform/SystemInfo.h"

namespace engine {

SystemInfo& SystemInfo::Current() {
    static SystemInfo info;
    return info;
}

}  // namespace engine
