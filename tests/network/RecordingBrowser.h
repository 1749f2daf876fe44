#pragma once

#include <string>
#include <vector>

#include "engine/device/url_opener.h"

namespace Zavel::TestSupport {

// Stands in for the browser while it lives: every page the game opens is kept in `opened`, and
// the launch succeeds while `launches`. Opening is allowed as asked; both are put back after.
struct RecordingBrowser {
    explicit RecordingBrowser(bool allowed = true) {
        engine::UrlOpener::SetOpeningAllowed(allowed);
        engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return launches;
        });
    }
    ~RecordingBrowser() {
        engine::UrlOpener::SetLauncher(nullptr);
        engine::UrlOpener::SetOpeningAllowed(false);
    }
    RecordingBrowser(const RecordingBrowser&) = delete;
    RecordingBrowser& operator=(const RecordingBrowser&) = delete;

    std::vector<std::string> opened;
    bool launches = true;
};

}  // namespace Zavel::TestSupport
