#pragma once

#include <filesystem>

namespace engine {

// The raw-asset folder of the application package: files that ship with the build and are
// read in place, such as the in-build bundle in its "Android/" folder. The default is the
// package folder the build writes (<build>/package); an installed application sets its own.
// Safe from any thread.
class PackageFolder {
public:
    static std::filesystem::path Directory();
    // An empty path restores the default.
    static void SetDirectory(const std::filesystem::path& path);

    // Where the in-build bundle lies: Directory()/Android/InBuildAssetBundle.bundle.
    static std::filesystem::path InBuildBundlePath();
};

}  // namespace engine
