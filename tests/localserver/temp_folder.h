#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/localserver/server.h"

namespace localserver::testing {

// An empty folder under /tmp, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = "/tmp/zavel-localserver-data-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path Database() const { return path / kPlayersDatabase; }

private:
    std::filesystem::path path;
};

}  // namespace localserver::testing
