#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace Morvane {

/// The log of one class of the publisher's libraries. Errors are always written, the rest only while it is enabled.
class Logger {
public:
    /// `typeName` is the class's full name, namespace included.
    explicit Logger(std::string typeName) : type(std::move(typeName)) {}
    virtual ~Logger() = default;

    virtual void Info(std::string_view message);
    virtual void Warn(std::string_view message);
    virtual void Error(std::string_view message);

    const std::string type;
    std::atomic<bool> Enable = false;
};

/// The store SDK's logger. Each `Info` first takes over the shared switch; `Warn` goes by what the last one left.
class LogHelper : public Logger {
public:
    using Logger::Logger;

    void Info(std::string_view message) override;

    static inline std::atomic<bool> IsDebugEnabled = false;
};

}  // namespace Morvane
