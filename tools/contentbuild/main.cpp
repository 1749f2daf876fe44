// zavel-contentbuild: packs the downloadable asset tree into the content server's folders.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "engine/storage/app_paths.h"
#include "tools/contentbuild/content_build.h"

// Returns 0 after a build, 1 when the build throws and 2 for wrong arguments.
int main(int argc, char** argv) {
    const char* usage =
        "usage: zavel-contentbuild --content CONTENT_DIR --out OUT_DIR [--version N]\n"
        "                          [--also ASSET_DIR]...\n";
    std::filesystem::path content;
    contentbuild::BuildOptions options;
    // Options are read as name and value pairs, so a lone last argument is never reached here. A
    // repeated "--also" adds another tree, while for the other options the last value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--content") {
            content = argv[i + 1];
        } else if (name == "--out") {
            options.outputFolder = argv[i + 1];
        } else if (name == "--also") {
            options.extraRoots.emplace_back(argv[i + 1]);
        } else if (name == "--version") {
            options.listVersion = static_cast<std::int32_t>(std::atoi(argv[i + 1]));
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    // The program name plus whole pairs makes argc odd; an even argc means a name without its
    // value, as in "--content DIR --out", where argc is 4.
    if (content.empty() || options.outputFolder.empty() || argc % 2 == 0) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The bundle password and salt are the content folder's settings, as the client's are.
    engine::AppPaths::SetContentDirectory(content);
    options.assetRoot = content / "assetbundle";
    // A content folder without "img" is accepted: BuildContent then copies no pictures.
    options.pictureRoot = content / "img";
    try {
        const contentbuild::BuildResult result = contentbuild::BuildContent(options);
        std::printf("built %d bundles, list %s, into %s\n", result.bundleCount,
                    result.listHash.c_str(), options.outputFolder.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zavel-contentbuild: %s\n", e.what());
        return 1;
    }
}
