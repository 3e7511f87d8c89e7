#pragma once

#include <filesystem>
#include <string_view>

/// Lines for debugging, in one file for each process.
namespace FileLog {

/// The folder "log" in the cache folder.
std::filesystem::path logpath();
/// Named after the local time of its first use, such as "093015.log".
const std::filesystem::path& logfile();

/// Throws IoError.
void Log(std::string_view txt);

}  // namespace FileLog
