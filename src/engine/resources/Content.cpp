#include "engine/resources/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Workers.h"
#include "engine/platform/Paths.h"
#include "engine/resources/References.h"

namespace engine {

std::string FoldedPath(std::string_view path) {
    std::string folded(path);
    for (char& letter : folded) letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter | ' ') : letter;
    return folded;
}

namespace Content {
namespace {

struct File {
    std::string path;
    std::optional<std::string> provided = std::nullopt;
    std::optional<Data> parsed = std::nullopt;
    unsigned version = 0;  // counts the times that the file was provided, so a parse of older text is not kept
};

/// Guards the list of files and each file's fields: files are read ahead, and models shaped, on worker threads, while
/// tests may provide files.
std::mutex g_files;

/// Resolved, so that what a link leads to can be compared with it.
std::filesystem::path& Root() {
    static auto* root = new std::filesystem::path(std::filesystem::weakly_canonical(Paths::Content()));
    return *root;
}

/// A symbolic link may lead anywhere; what it leads to counts, and must lie inside the folder too.
bool LiesInside(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error) return false;
    const auto [inRoot, inPath] = std::ranges::mismatch(root, resolved);
    return inRoot == root.end() && inPath != resolved.end();
}

std::map<std::string, File> IndexOf(const std::filesystem::path& root) {
    std::map<std::string, File> index;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file()) continue;
        if (entry.is_symlink() && !LiesInside(root, entry.path())) continue;
        const std::string path = entry.path().lexically_relative(root).string();
        index.emplace(FoldedPath(path), File{path});
    }
    return index;
}

/// Every look-up goes through this list of the folder's files, so no path can lead outside it.
std::map<std::string, File>& Files() {
    static auto* files = new std::map<std::string, File>(IndexOf(Root()));
    return *files;
}

/// Only with `g_files` held.
File* Find(std::string_view path) {
    const auto found = Files().find(FoldedPath(path));
    return found == Files().end() ? nullptr : &found->second;
}

/// The text of a file that was found, read outside the lock.
std::string ReadText(const std::string& path, std::optional<std::string> provided) {
    if (provided) return std::move(*provided);
    const std::filesystem::path root = [] {
        const std::scoped_lock lock(g_files);
        return Root();
    }();
    // The link may have been changed since the folder was listed.
    if (!LiesInside(root, root / path)) throw ContentError(path + ": leads outside the content folder");
    std::ifstream stream(root / path, std::ios::binary);
    if (!stream) throw ContentError(path + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

}  // namespace

bool Exists(std::string_view path) {
    const std::scoped_lock lock(g_files);
    return Find(path) != nullptr;
}

std::string ReadFile(std::string_view path) {
    std::unique_lock lock(g_files);
    const File* file = Find(path);
    if (!file) throw ContentError(std::string(path) + ": no such file");
    std::string found = file->path;
    std::optional<std::string> provided = file->provided;
    lock.unlock();
    return ReadText(found, std::move(provided));
}

Data Load(std::string_view path) {
    std::unique_lock lock(g_files);
    File* file = Find(path);
    if (!file) return {};
    if (file->parsed) return *file->parsed;
    const std::string found = file->path;
    std::optional<std::string> provided = file->provided;
    const unsigned version = file->version;
    lock.unlock();

    Data data = Data::Parse(ReadText(found, std::move(provided)), found);
    if (!data) data = Data::Parse("{}", found);
    lock.lock();
    if (file->version != version) return data;  // provided anew meanwhile
    if (!file->parsed) file->parsed = std::move(data);
    return *file->parsed;
}

void LoadAhead(std::vector<std::string> paths) {
    std::vector<std::function<void()>> jobs;
    for (std::string& path : paths) {
        jobs.push_back([path = std::move(path)] {
            try {
                Load(path);
            } catch (...) {  // it is reported when the file is used
            }
        });
    }
    Workers::InBackground(std::move(jobs));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::string prefix = FoldedPath(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    const std::scoped_lock lock(g_files);
    std::vector<std::string> paths;
    for (auto file = Files().lower_bound(prefix); file != Files().end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(extension)) paths.push_back(file->second.path);
    }
    return paths;
}

void UseFolder(std::string_view folder) {
    const std::scoped_lock lock(g_files);
    Root() = std::filesystem::weakly_canonical(folder);
    Files() = IndexOf(Root());
}

void Provide(std::string_view path, std::string text) {
    const std::scoped_lock lock(g_files);
    File& file = Files()[FoldedPath(path)];
    file = File{.path = std::string(path), .provided = std::move(text), .version = file.version + 1};
}

}  // namespace Content
}  // namespace engine
