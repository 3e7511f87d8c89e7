/*
 * Reads the source tree into memory once, on the first search, then answers each search from that
 * copy, in order of file path.
 */
#include "SourceFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/platform/Paths.h"

namespace tool {
namespace {

using Sources = std::map<std::string, std::vector<std::string>>;

Sources ReadSources() {
    const std::filesystem::path root = engine::Paths::Content().parent_path();
    Sources sources;
    std::error_code absent;
    // With an error code given, a missing folder yields no entries instead of throwing, so the map
    // stays empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src", absent)) {
        if (!entry.is_regular_file()) continue;
        std::vector<std::string>& lines = sources[entry.path().lexically_relative(root)];
        std::ifstream stream(entry.path());
        for (std::string line; std::getline(stream, line);) lines.push_back(line.substr(0, line.find("///")));
        // Gives the last real line a successor to be joined with; the search stops one short of
        // this entry.
        lines.emplace_back();
    }
    return sources;
}

}  // namespace

void ForEachMatchInSources(const std::string& hint, const std::regex& pattern,
                           const std::function<void(const std::smatch&, const std::string&)>& visit) {
    static const Sources sources = ReadSources();
    for (const auto& [file, lines] : sources) {
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].find(hint) == std::string::npos) continue;
            const std::string text = lines[i] + lines[i + 1];
            for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
                // A match starting in the second line is dropped here, or it could be reported
                // twice: after a 30-character line, position 29 counts and 30 does not.
                if (match->position() < std::ssize(lines[i])) visit(*match, file + ":" + std::to_string(i + 1));
            }
        }
    }
}

}  // namespace tool
