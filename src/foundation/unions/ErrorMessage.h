#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Tarvo {

/// A failure whose only content is its reason; the usual second case of a `OneOf`.
class ErrorMessage {
public:
    static constexpr const char* kQualifiedName = "Tarvo.DiscriminatedUnions.ErrorMessage";

    ErrorMessage() = default;
    explicit ErrorMessage(std::string message) : m_message(std::move(message)) {}
    /// The full form puts the exception's type before its message.
    explicit ErrorMessage(const std::exception& exception, bool printFullException = false);

    const std::string& Message() const { return m_message; }
    const std::string& ToString() const { return m_message; }
    bool operator==(const ErrorMessage&) const = default;

private:
    std::string m_message;
};

/// The result of something that worked and has nothing to hand back.
struct Success {
    static constexpr const char* kQualifiedName = "Tarvo.DiscriminatedUnions.Success";
    static const Success Instance;

    bool operator==(const Success&) const = default;
};

/// The result of something that failed and has no reason to give.
struct Failure {
    static constexpr const char* kQualifiedName = "Tarvo.DiscriminatedUnions.Failure";
    static const Failure Instance;

    bool operator==(const Failure&) const = default;
};

inline constexpr Success Success::Instance{};
inline constexpr Failure Failure::Instance{};

}  // namespace Tarvo

template <>
struct std::hash<Tarvo::ErrorMessage> {
    size_t operator()(const Tarvo::ErrorMessage& error) const { return std::hash<std::string>()(error.Message()); }
};
