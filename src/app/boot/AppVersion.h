#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// A version of two to four numbers, such as "5.1.3". A missing number counts below any present one: 1.2 < 1.2.0.
class AppVersion {
public:
    /// Logs an error and gives nothing for a text that is no version.
    static std::optional<AppVersion> Read(std::string_view text);
    /// That of this program.
    static std::optional<AppVersion> Current();

    auto operator<=>(const AppVersion&) const = default;

private:
    std::vector<int> m_numbers;
};
