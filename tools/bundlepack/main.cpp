// zavel-bundlepack: builds an asset bundle from a folder of content.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "engine/assets/asset_error.h"
#include "engine/assets/bundle_writer.h"
#include "engine/storage/files.h"
#include "tools/bundlepack/folder_packer.h"

namespace {

// The stream is the caller's choice: --help prints to stdout as the wanted output, mistakes print
// to stderr.
void PrintUsage(std::FILE* to) {
    std::fputs(
        "usage: zavel-bundlepack OUT.bundle --root DIR [--prefix PREFIX] [FILE...]\n"
        "  Packs every file below DIR (or only the FILEs, relative to DIR) into OUT.bundle.\n"
        "  Entry names are PREFIX followed by the file's path below DIR.\n"
        "  tools/bundlepack/README.md describes the file types and sidecars.\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    bundlepack::PackOptions options;
    bool haveRoot = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help") {
            PrintUsage(stdout);
            return 0;
        }
        if (argument == "--root" || argument == "--prefix") {
            // Only a missing argument is caught. Whatever follows is taken as the value, even if
            // it starts with "--".
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zavel-bundlepack: %s needs a value\n", argument.c_str());
                PrintUsage(stderr);
                return 2;
            }
            if (argument == "--root") {
                options.root = argv[++i];
                haveRoot = true;
            } else {
                options.prefix = argv[++i];
            }
        } else if (argument.starts_with("--")) {
            std::fprintf(stderr, "zavel-bundlepack: unknown option %s\n", argument.c_str());
            PrintUsage(stderr);
            // Exit code 2 stands for a wrong command line, 1 for a failure while packing or
            // writing.
            return 2;
        } else if (out.empty()) {
            out = argument;
        } else {
            options.files.emplace_back(argument);
        }
    }
    if (out.empty() || !haveRoot) {
        PrintUsage(stderr);
        return 2;
    }
    try {
        // The whole bundle is built in memory before the target is touched, so content that cannot
        // be packed leaves an existing bundle as it was.
        std::vector<engine::BundleEntry> entries = bundlepack::CollectEntries(options);
        std::vector<std::uint8_t> bundle = engine::WriteBundle(entries);
        std::filesystem::path target(out);
        // A bare name such as "x.bundle" has no parent path, and then there is no folder to
        // create.
        if (target.has_parent_path()) {
            engine::CreateDirectories(target.parent_path());
        }
        namespace fs = std::filesystem;
        // The returned error code is true on failure, so the branch is the error path. The
        // permissions are the owner's read and write plus read for everyone else, 0644 in octal,
        // so that other accounts can load the bundle.
        if (std::error_code error = engine::WriteAllBytesAtomic(
                target, bundle,
                engine::kOwnerReadWrite | fs::perms::group_read | fs::perms::others_read)) {
            std::fprintf(stderr, "zavel-bundlepack: cannot write %s: %s\n", out.c_str(),
                         error.message().c_str());
            return 1;
        }
        std::printf("packed %zu entries into %s (%zu bytes)\n", entries.size(), out.c_str(),
                    bundle.size());
        return 0;
    } catch (const std::exception& e) {
        // Packing errors arrive here with the file already named in their text, so only the tool's
        // name is added.
        std::fprintf(stderr, "zavel-bundlepack: %s\n", e.what());
        return 1;
    }
}
