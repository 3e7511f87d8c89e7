#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An address, key or account detail with a built-in default, which `settings.yaml` in the settings folder can
/// replace (docs/settings.md). Declare it once, at namespace scope, in the file that uses it:
///
///     const Setting kReportPort{"errorReports.port", "80"};
///     Tcp::Send(host, kReportPort.Int(), line);
///
/// Reading is safe on any thread.
class Setting {
public:
    Setting(std::string key, std::string defaultValue);

    const std::string& Key() const { return m_key; }
    std::string Text() const;
    /// A value that is no number, or neither "true" nor "false", is reported and the default is used.
    int Int() const;
    bool Bool() const;

    /// Replaces the value for the rest of the process, whatever the file says: for tests and the command line.
    static void Override(std::string_view key, std::string value);
    /// Replaces the built-in default, so the file still wins: how a stand-in tells the game where it listens.
    static void SetDefault(std::string_view key, std::string value);
    /// Reads the file, if there is one; start-up does this. A damaged file or an unknown key is reported with its line.
    static void LoadFile();

private:
    std::string m_key;
    std::string m_default;
};

}  // namespace engine
