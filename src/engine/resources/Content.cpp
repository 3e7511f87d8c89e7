#include "engine/resources/Content.h"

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
};

/// Every look-up goes through this list of the folder's files, so no path can lead outside it.
std::map<std::string, File>& Files() {
    static auto* files = [] {
        auto* index = new std::map<std::string, File>;
        const std::filesystem::path root = Paths::Content();
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
            if (!entry.is_regular_file()) continue;
            const std::string path = entry.path().lexically_relative(root).string();
            index->emplace(FoldedPath(path), File{path});
        }
        return index;
    }();
    return *files;
}

File* Find(std::string_view path) {
    const auto found = Files().find(FoldedPath(path));
    return found == Files().end() ? nullptr : &found->second;
}

}  // namespace

bool Exists(std::string_view path) { return Find(path) != nullptr; }

std::string ReadFile(std::string_view path) {
    const File* file = Find(path);
    if (!file) throw ContentError(std::string(path) + ": no such file");
    if (file->provided) return *file->provided;
    std::ifstream stream(std::filesystem::path(Paths::Content()) / file->path, std::ios::binary);
    if (!stream) throw ContentError(file->path + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

Data Load(std::string_view path) {
    static std::mutex parsed;  // files are read ahead, and models shaped, on worker threads
    File* file = nullptr;
    {
        const std::scoped_lock lock(parsed);
        file = Find(path);
        if (!file) return {};
        if (file->parsed) return *file->parsed;
    }
    Data data = Data::Parse(ReadFile(path), file->path);
    if (!data) data = Data::Parse("{}", file->path);
    const std::scoped_lock lock(parsed);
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
    std::vector<std::string> paths;
    for (auto file = Files().lower_bound(prefix); file != Files().end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(extension)) paths.push_back(file->second.path);
    }
    return paths;
}

void Provide(std::string_view path, std::string text) {
    Files().insert_or_assign(FoldedPath(path), File{std::string(path), std::move(text)});
}

}  // namespace Content
}  // namespace engine
