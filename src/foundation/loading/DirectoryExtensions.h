#pragma once

#include <string>

namespace Tarvo {

namespace ApplicationExtensions {

/// Neither saves nor asks.
void Quit();
/// The folder above the content.
std::string ProjectPath();

}  // namespace ApplicationExtensions

namespace DirectoryExtensions {

/// Both answer whether there was something to do, and pass on the file system's errors.
bool DeleteIfExists(const std::string& path, bool recursive);
bool CreateDirectoryIfDoesNotExists(const std::string& path);

/// Between a path inside the content folder and its form "Assets/...". Other paths stay as they are.
std::string AbsolutePathToAssetsRelativePath(const std::string& absolutePath);
std::string AssetsRelativePathToAbsolutePath(const std::string& assetsRelativePath);

}  // namespace DirectoryExtensions
}  // namespace Tarvo
