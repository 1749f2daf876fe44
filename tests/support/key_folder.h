#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Zavel::TestSupport {

// A temporary folder with the local game server's keys in keys/, made by scripts/make-keys;
// removed with everything in it when the folder object goes.
class KeyFolder {
public:
    // `prefix` names the folder under /tmp, e.g. "zavel-network-test".
    explicit KeyFolder(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        root = pattern;
        const std::string command =
            std::string("'") + ZAVEL_MAKE_KEYS_SCRIPT + "' '" + Keys().string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0) {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
            throw std::runtime_error("scripts/make-keys failed");
        }
    }
    ~KeyFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    KeyFolder(const KeyFolder&) = delete;
    KeyFolder& operator=(const KeyFolder&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path Keys() const { return root / "keys"; }

private:
    std::filesystem::path root;
};

}  // namespace Zavel::TestSupport
