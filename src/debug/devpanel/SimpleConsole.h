/*
 * Gives its callers one shared console, created on the first call to Instance.
 */
#pragma once

#include <string_view>

#include "engine/core/Pending.h"

/// The developer's on-screen console.
class SimpleConsole {
public:
    static SimpleConsole& Instance() {
        static SimpleConsole instance;
        return instance;
    }

    void Log(std::string_view text) { PENDING(); }
};
