#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Data.h"

/// The files under content/. Paths are relative to it, with extension; look-up ignores case and finds nothing outside.
namespace engine::Content {

bool Exists(std::string_view path);

/// Throws `ContentError` for a missing file.
std::string ReadFile(std::string_view path);

/// The parsed YAML file, read once; nothing when it is missing. Safe on any thread.
Data Load(std::string_view path);
/// Parses these files on cores that nothing else wants, so that `Load` later finds them ready. A fault in a file
/// shows when it is loaded.
void LoadAhead(std::vector<std::string> paths);

/// The file `<folder>/<name>.yaml` with its `extends` chain merged in and its `params` filled from `with`; nothing when
/// it is missing. `extends` names a file of the same folder. See docs/content.md.
Data LoadExtended(std::string_view folder, std::string_view name);

/// Resolves `extends`, `with` and `params` of data that stands inside some other file.
Data Extend(std::string_view folder, const Data& data);

/// The sorted paths of the files below `folder` that end in `extension`.
std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

/// Looks in that folder in place of content/, for tests and tools. Forgets what was provided or parsed.
void UseFolder(std::string_view folder);

/// Lays a file over the content folder, for tests and tools.
void Provide(std::string_view path, std::string text);

}  // namespace engine::Content
