/*
 * Works out where content is read and where the player's files go. A root given to SetRoot
 * overrides the environment for the writable folders, which are worked out anew at each call,
 * while the content folder is found once and kept. The root has no lock, so set it before other
 * threads ask for folders.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/BuildInfo.h"

namespace engine::Paths {
namespace {

namespace fs = std::filesystem;

fs::path& Root() {
    static auto* root = new fs::path;  // never freed: files are still written while the program exits
    return *root;
}

/// The XDG rules treat an empty or relative path as not set.
const char* AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

fs::path Home() {
    // HOME comes first, then the user database, and the current folder as the last resort.
    if (const char* home = AbsolutePathIn("HOME")) return home;
    const passwd* user = getpwuid(getuid());
    return user ? fs::path(user->pw_dir) : fs::current_path();
}

fs::path UserFolder(const char* underRoot, const char* variable, const char* underHome) {
    // With the root "/tmp/t", Data gives "/tmp/t/data"; without one, XDG_DATA_HOME "/x" gives
    // "/x/gulpy".
    if (!Root().empty()) return Root() / underRoot;
    const char* base = AbsolutePathIn(variable);
    return (base ? fs::path(base) : Home() / underHome) / "gulpy";
}

fs::path FindContent() {
    std::error_code error;
    // Two steps up from the program: "/usr/bin/gulpy" gives "/usr". If the link cannot be read,
    // the error stays set and the checkout is chosen below.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share/gulpy/content";
    return !error && fs::is_directory(installed, error) ? installed : fs::path(BuildInfo::SourceFolder()) / "content";
}

}  // namespace

const fs::path& Content() {
    static const fs::path content = FindContent();
    return content;
}

fs::path Data() { return UserFolder("data", "XDG_DATA_HOME", ".local/share"); }

fs::path Settings() { return UserFolder("settings", "XDG_CONFIG_HOME", ".config"); }

fs::path Cache() { return UserFolder("cache", "XDG_CACHE_HOME", ".cache"); }

fs::path Pictures() {
    if (!Root().empty()) return Root() / "pictures";
    const char* base = AbsolutePathIn("XDG_PICTURES_DIR");
    return (base ? fs::path(base) : Home() / "Pictures") / "Gulpy";
}

// A relative root is fixed now, so a later change of the current folder does not move it. An empty
// one brings the environment's folders back.
void SetRoot(const fs::path& root) { Root() = root.empty() ? root : fs::absolute(root); }

}  // namespace engine::Paths
