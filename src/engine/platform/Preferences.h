#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the process, in `preferences.json` in the data folder. A key holds one value of one type;
/// asking for another type gives the fallback. The file is read on first use; a damaged one is reported and set aside.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes now; pausing and quitting do so too. The file is in place when it returns, also for a process
/// killed at once, and a worker then waits for the disk to keep it, which quitting waits for. A failure is logged and
/// told, and the next call tries again; one of the disk's, which comes later, is told as a frame ends.
bool Save();
/// Told after each attempt to write the file whether it got through; one listener, or none for nullptr.
void OnEachWrite(void (*listener)(bool written));
/// Forgets unsaved changes, as a new process would.
void Reload();

}  // namespace engine::Preferences
