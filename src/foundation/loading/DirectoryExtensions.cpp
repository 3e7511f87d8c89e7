/*
 * Converts between absolute content paths and their "Assets/" form, creates and deletes folders,
 * and ends the application. Both conversions start from Paths::Content().
 */
#include "foundation/loading/DirectoryExtensions.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace Tarvo {
namespace {

std::string AssetsPrefix() { return Format("Assets{0}", "/"); }

}  // namespace

void ApplicationExtensions::Quit() { Application::Quit(); }

std::string ApplicationExtensions::ProjectPath() {
    const std::string dataPath = Paths::Content();
    const size_t slash = dataPath.rfind('/');
    if (slash == dataPath.npos) throw ArgumentError("The data path has no folder above it");
    return dataPath.substr(0, slash);
}

// A path that names a file counts as nothing to delete and gives false.
bool DirectoryExtensions::DeleteIfExists(const std::string& path, bool recursive) {
    if (!fs::is_directory(path)) return false;
    // Without `recursive`, a folder that still has contents makes fs::remove throw.
    return recursive ? fs::remove_all(path) > 0 : fs::remove(path);
}

bool DirectoryExtensions::CreateDirectoryIfDoesNotExists(const std::string& path) {
    if (fs::is_directory(path)) return false;
    Files::MakeFolder(path);
    return true;
}

std::string DirectoryExtensions::AbsolutePathToAssetsRelativePath(const std::string& absolutePath) {
    const std::string dataPath = Paths::Content();
    if (!absolutePath.starts_with(dataPath)) return absolutePath;
    // With content at "/game/Assets", "/game/Assets/a.png" becomes "Assets/a.png". The + 1 skips
    // the slash, since joining a rest that starts with one would discard the prefix. The minimum
    // keeps substr in range when the path is the content folder itself.
    return fs::path(AssetsPrefix()) / absolutePath.substr(std::min(dataPath.size() + 1, absolutePath.size()));
}

std::string DirectoryExtensions::AssetsRelativePathToAbsolutePath(const std::string& assetsRelativePath) {
    const size_t prefixLength = AssetsPrefix().size();
    if (assetsRelativePath.size() < prefixLength) return assetsRelativePath;
    // Joining an empty rest would leave a trailing slash on the folder.
    if (assetsRelativePath.size() == prefixLength) return Paths::Content();
    return Paths::Content() / assetsRelativePath.substr(prefixLength);
}

}  // namespace Tarvo
