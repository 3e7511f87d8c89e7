#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/platform/Bytes.h"

/// The player's files. Whatever is written is for its owner only, and missing folders are made on the way. Every
/// failure is an IoError. Safe on any thread.
namespace engine::Files {

using Path = std::filesystem::path;

constexpr std::size_t kMaxSize = 256 << 20;

/// Whether there is a regular file.
bool Exists(const Path& path);
Bytes Read(const Path& path, std::size_t maxSize = kMaxSize);

/// Writes beside the file, flushes and renames: after a failure or a crash the file is all new or all as it was.
void Write(const Path& path, BytesView data);
/// As Write, without waiting for the disk: the new file is in place when it returns, also for a process killed at once,
/// in a fraction of Write's time. Until `Flush` a power cut may lose it, or on some disks leave it damaged.
void WriteUnflushed(const Path& path, BytesView data);
/// Waits until the disk keeps the file and its name.
void Flush(const Path& path);
/// Makes the file when there is none.
void Append(const Path& path, BytesView data);
/// These two replace `to` as Write does.
void Copy(const Path& from, const Path& to);
void Move(const Path& from, const Path& to);
/// A missing file is no failure.
void Delete(const Path& path);
/// Renames a file that cannot be used beside itself, to its name, ".damaged-" and the first number from 1 up that
/// names no file yet, so that no copy set aside earlier is replaced. Returns the new path.
Path SetAside(const Path& path);

void MakeFolder(const Path& folder);
/// Reserves a folder for this process until it ends, however it ends. False only when another process holds it.
bool Claim(const Path& folder);
/// The regular files directly in `folder`, sorted; none when it is missing.
std::vector<Path> List(const Path& folder);
/// Bytes free on the disk that holds, or would hold, `path`.
std::uint64_t FreeSpace(const Path& path);

/// Whether `name` is that of a draft that Write leaves beside `file` (a file name) when it is stopped before its
/// rename: the file's name, ".gulpy-draft-" and six letters or digits. The mark is the game's own, so that no other
/// program's file is taken for one.
bool IsDraftOf(std::string_view name, std::string_view file);
/// Deletes every draft that Write left in `folder` and the folders within it, and returns those it deleted. Only for a
/// start, before anything writes there: any draft found then was left by a kill or a power cut. A draft is a regular
/// file for its owner only, as Write makes them. Earlier versions marked theirs ".part-" and six letters or digits, a
/// name that other programs give their files too: such a file is taken for a draft only where the file it was to
/// replace lies beside it, for its owner only as well. What it cannot delete stays, and so does every other file.
std::vector<Path> ClearDrafts(const Path& folder);

/// Whether `name` stays inside a folder that it is appended to: not empty, "." or "..", no separator, no control code.
bool IsPlainName(std::string_view name);

enum class Step { Read, Create, Write, Flush, Rename, Delete };

/// For tests: `fails` is asked before each step, with the path that the caller gave, and true makes that step fail as
/// on a bad disk. A failed Write step leaves half of its data behind. An empty function ends the failures.
void InjectFailures(std::function<bool(Step step, const Path& path)> fails);

}  // namespace engine::Files
