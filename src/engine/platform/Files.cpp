/*
 * Reads, replaces and tidies files through POSIX calls, and turns their failures into IoError. A
 * replacing write goes to a draft in the same folder, which is then renamed over the target, so a
 * reader sees either the old file or the new one. A draft outlives its write only when the process
 * is stopped midway, and ClearDrafts recognises such leftovers by name and permissions. The only
 * state the functions share is the injected failure callback, which a mutex guards.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Errors.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

// Used only where Append makes a file; drafts get the same owner-only mode from mkostemp.
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;
constexpr mode_t kFolderMode = S_IRWXU;
constexpr std::size_t kReadChunk = 1 << 16;
constexpr std::string_view kDraftMark = ".gulpy-draft-";
constexpr std::string_view kEarlierDraftMark = ".part-";  // how drafts were marked before, which others mark theirs
constexpr std::string_view kDraftLetters = "XXXXXX";      // which mkostemp replaces with letters and digits

std::mutex injectionMutex;
std::function<bool(Step, const Path&)> injectedFailures;

/// Sets errno as the failed step would.
bool IsInjectedFailure(Step step, const Path& path) {
    std::unique_lock lock(injectionMutex);
    // The callback is copied and then called without the lock, so it may itself use these
    // functions or InjectFailures without a deadlock.
    const auto fails = injectedFailures;
    lock.unlock();
    if (!fails || !fails(step, path)) return false;
    errno = step == Step::Write ? ENOSPC : EIO;
    return true;
}

// The default argument reads errno at the call, so call this straight after the step that failed.
// Pass the error where errno was not set by that step or may have changed since.
[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno) {
    throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

/// An open file that closes itself.
class Descriptor {
public:
    // Takes ownership of the number. A negative one, as a failed open returns, is allowed and
    // means that nothing is open or will be closed.
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

void WriteAll(const Descriptor& file, BytesView data, const Path& path) {
    const bool failsHalfway = IsInjectedFailure(Step::Write, path);
    if (failsHalfway) data = data.substr(0, data.size() / 2);
    while (!data.empty()) {
        // The system may take fewer bytes than offered, so the loop goes on with the rest. An
        // interrupted call wrote nothing and is tried again.
        const ssize_t written = write(file.Number(), data.data(), data.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) data.remove_prefix(written);
    }
    if (failsHalfway) Fail("write", path, ENOSPC);
}

/// Flushes the folder that holds `path`, so that its new name survives a power cut.
void FlushFolderOf(const Path& path) {
    // The path is made absolute first because a bare file name has no parent to open. Flushing the
    // folder is an extra: if it cannot be opened or flushed, the caller is not told.
    const Descriptor folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
}

// With the file "save" and the mark ".part-", "save.part-a1B2c3" matches, while "save.part-a1B2"
// is too short and "save.part-a1B2c_" holds a wrong character.
bool IsMarkedDraftOf(std::string_view name, std::string_view file, std::string_view mark) {
    if (file.empty() || !name.starts_with(file)) return false;
    name.remove_prefix(file.size());
    if (!name.starts_with(mark)) return false;
    name.remove_prefix(mark.size());
    const auto isLetterOrDigit = [](char letter) {
        return ('0' <= letter && letter <= '9') || ('a' <= letter && letter <= 'z') || ('A' <= letter && letter <= 'Z');
    };
    return name.size() == kDraftLetters.size() && std::ranges::all_of(name, isLetterOrDigit);
}

/// A regular file, not a link, that no one but its owner may read or write, as every file that Write makes.
bool IsOwnerOnlyFile(const Path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    return !error && status.type() == fs::file_type::regular && (status.permissions() & kOthers) == fs::perms::none;
}

/// The name of the file that `name` is a draft of with `mark`, or nothing.
std::optional<std::string> DraftedFile(std::string_view name, std::string_view mark) {
    // Searches from the end because the file's own name may contain the mark:
    // "a.part-1.part-abcdef" is a draft of "a.part-1". A name that starts with its only mark has
    // no file before it and gives nothing.
    const std::size_t at = name.rfind(mark);
    if (at == std::string_view::npos || !IsMarkedDraftOf(name, name.substr(0, at), mark)) return std::nullopt;
    return std::string(name.substr(0, at));
}

bool IsDraftLeftByWrite(const Path& path) {
    const std::string name = path.filename().string();
    if (DraftedFile(name, kDraftMark)) return IsOwnerOnlyFile(path);
    const std::optional<std::string> earlier = DraftedFile(name, kEarlierDraftMark);
    return earlier && IsOwnerOnlyFile(path) && IsOwnerOnlyFile(path.parent_path() / *earlier);
}

void Rename(const Path& from, const Path& to, bool flush) {
    // An injected failure sets errno and skips the real rename, so both cases report alike. The
    // rename replaces the target in one step, but works only within one file system.
    if (IsInjectedFailure(Step::Rename, to) || rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
    if (flush) FlushFolderOf(to);
}

// The order matters: the data is flushed before the rename, or a power cut could leave the new
// name on unfinished data, and the folder is flushed after it, or the name itself could be lost.
void WriteBeside(const Path& path, BytesView data, bool flush) {
    MakeFolder(path.parent_path());
    std::string draft = path.string();
    draft.append(kDraftMark).append(kDraftLetters);
    // Replaces the six letters inside `draft` itself, which from here on holds the real name that
    // the rename and the clean-up need.
    const Descriptor file(IsInjectedFailure(Step::Create, path) ? -1 : mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen()) Fail("create", path);
    try {
        WriteAll(file, data, path);
        if (flush && (IsInjectedFailure(Step::Flush, path) || fsync(file.Number()) != 0)) Fail("flush", path);
        Rename(draft, path, flush);
    } catch (...) {
        // The target has not been touched if a step up to the rename failed, so removing the draft
        // restores the folder. The error text was already built, so unlink may change errno.
        unlink(draft.c_str());
        throw;
    }
}

}  // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Bytes Read(const Path& path, std::size_t maxSize) {
    const Descriptor file(IsInjectedFailure(Step::Read, path) ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) Fail("read", path);
    Bytes data;
    char chunk[kReadChunk];
    // A count of 0 is the end of the file and ends the loop; -1 enters the body, where an
    // interruption leads to another try.
    while (const ssize_t count = read(file.Number(), chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) data.append(chunk, count);
        // Checked after each chunk, so a file of exactly `maxSize` passes and memory use exceeds
        // the limit by at most one chunk. Errno says nothing here, hence the explicit EFBIG.
        if (data.size() > maxSize) Fail("read", path, EFBIG);
    }
    return data;
}

void Write(const Path& path, BytesView data) { WriteBeside(path, data, /*flush=*/true); }

void WriteUnflushed(const Path& path, BytesView data) { WriteBeside(path, data, /*flush=*/false); }

void Flush(const Path& path) {
    const Descriptor file(IsInjectedFailure(Step::Flush, path) ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() || fsync(file.Number()) != 0) Fail("flush", path);
    FlushFolderOf(path);
}

// Adds to the file in place, without a draft or a flush: a failure midway leaves the part already
// written.
void Append(const Path& path, BytesView data) {
    MakeFolder(path.parent_path());
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    const Descriptor file(IsInjectedFailure(Step::Create, path) ? -1 : open(path.c_str(), kFlags, kFileMode));
    if (!file.IsOpen()) Fail("open", path);
    WriteAll(file, data, path);
}

// Holds the whole file in memory, so one above kMaxSize is refused. `to` stays as it was when the
// reading fails.
void Copy(const Path& from, const Path& to) { Write(to, Read(from)); }

void Move(const Path& from, const Path& to) {
    MakeFolder(to.parent_path());
    Rename(from, to, /*flush=*/true);
}

void Delete(const Path& path) {
    const bool failed = IsInjectedFailure(Step::Delete, path) || unlink(path.c_str()) != 0;
    // An injected failure sets EIO and is therefore not mistaken for a missing file.
    if (failed && errno != ENOENT) Fail("delete", path);
}

Path SetAside(const Path& path) {
    Path target;
    std::error_code ignored;
    // The empty target makes the first pass run. Looking at the link itself counts a dangling link
    // as a taken name; with ".damaged-1" present, the file goes to ".damaged-2".
    for (int number = 1; target.empty() || fs::exists(fs::symlink_status(target, ignored)); ++number) {
        target = fmt::format("{}.damaged-{}", path.string(), number);
    }
    Move(path, target);
    return target;
}

void MakeFolder(const Path& folder) {
    std::error_code ignored;
    if (folder.empty() || fs::is_directory(folder, ignored)) return;
    // Parents come first: for "a/b/c" with only "a" present, "b" is made and then "c". The
    // recursion ends at a folder that exists or at an empty path.
    MakeFolder(folder.parent_path());
    if (mkdir(folder.c_str(), kFolderMode) == 0) return;
    const int error = errno;
    // Another thread or process may have made the folder meanwhile, which is no failure. The error
    // was saved because this check can change errno.
    if (!fs::is_directory(folder, ignored)) Fail("make the folder", folder, error);
}

std::vector<Path> List(const Path& folder) {
    std::error_code error;
    std::vector<Path> files;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (Exists(entry->path())) files.push_back(entry->path());
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error.value());
    std::ranges::sort(files);
    return files;
}

std::uint64_t FreeSpace(const Path& path) {
    std::error_code error;
    Path existing = fs::absolute(path);
    while (existing.has_relative_path() && !fs::exists(existing, error)) existing = existing.parent_path();
    const fs::space_info space = fs::space(existing, error);
    if (error) Fail("measure the space at", path, error.value());
    return space.available;
}

bool Claim(const Path& folder) {
    try {
        MakeFolder(folder);
    } catch (const IoError&) {
        return true;  // whoever writes there first will tell the player
    }
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock belongs to the open descriptor, which is therefore kept open on success; the system
    // drops both when the process ends. Where the folder cannot be opened or locked for another
    // reason, the answer is still true.
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    close(descriptor);
    return false;
}

bool IsDraftOf(std::string_view name, std::string_view file) { return IsMarkedDraftOf(name, file, kDraftMark); }

std::vector<Path> ClearDrafts(const Path& folder) {
    std::vector<Path> cleared;
    std::error_code error;
    // Links are neither followed nor deleted: Write makes neither.
    const auto options = fs::directory_options::skip_permission_denied;
    // An error ends the walk without an exception, and the drafts deleted until then are still
    // returned.
    for (fs::recursive_directory_iterator entry(folder, options, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsDraftLeftByWrite(entry->path())) continue;
        std::error_code ignored;
        if (fs::remove(entry->path(), ignored)) cleared.push_back(entry->path());
    }
    return cleared;
}

bool IsPlainName(std::string_view name) {
    // The letter is unsigned so that the bytes of UTF-8 names, negative in a signed char, do not
    // count as control codes.
    const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

void InjectFailures(std::function<bool(Step, const Path&)> fails) {
    const std::lock_guard lock(injectionMutex);
    injectedFailures = std::move(fails);
}

}  // namespace engine::Files
