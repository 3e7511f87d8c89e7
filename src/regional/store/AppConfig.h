#pragma once

#include <string>

/// The regional edition's build configuration.
class AppConfig {
public:
    static AppConfig& Instance() {
        static AppConfig instance;
        return instance;
    }

    std::string bundleVersion = "9.13.10";
};
