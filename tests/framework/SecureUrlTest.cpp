// Support pages that the server names open only when they are https addresses.
#include "Scenes/Title/SecureUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/url_opener.h"

namespace {

TEST(SecureUrlTest, OnlyHttpsAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // Records the address in place of starting a browser. It reports success, so a false result
    // below comes from the address being refused.
    engine::UrlOpener::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The permission is shared by the process, so the earlier value is kept and restored at the
    // end.
    const bool wasAllowed = engine::UrlOpener::IsOpeningAllowed();
    engine::UrlOpener::SetOpeningAllowed(true);
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://localhost/inquiry", true},
        {"http://localhost/inquiry", false},
        {"HTTPS-like:https://x", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Zavel::Scenes::Title::OpenSecureUrl(c.url), c.opens);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://localhost/inquiry"});
    engine::UrlOpener::SetOpeningAllowed(wasAllowed);
    // Drops the lambda, which refers to the local vector, before that vector goes out of scope.
    engine::UrlOpener::SetLauncher({});
}

}  // namespace
