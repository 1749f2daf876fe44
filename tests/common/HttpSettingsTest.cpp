/*
 * Checks which server addresses a settings file may hold and what they load as. SettingsJson
 * builds a valid file with the varied keys added, each case writes it to a temporary file, and
 * HttpSettings::Load either returns the settings or throws std::runtime_error. The second test
 * goes on to MultiServer, which derives the room hosts from the matching host.
 */
#include "Common/Network/Http/HttpSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Common/Network/WebSocket/WebSocketUrl.h"
#include "tests/support/loopback_tls.h"

namespace Zavel::Common::Network::Http {
namespace {

// Without a contentServerAddress the key is left out altogether rather than written empty. Text in
// more goes right before the closing brace, so it must begin with a comma.
std::string SettingsJson(const std::optional<std::string>& contentServerAddress,
                         const std::string& more = "") {
    std::string json =
        R"({"serverAddress": "https://127.0.0.1:9000/", "reviewServerAddress": )"
        R"("https://127.0.0.1:9000/review/", "rsaModulus": "AQAB", "responseCommonKey": )"
        R"("0123456789abcdef")";
    if (contentServerAddress) {
        json += R"(, "contentServerAddress": ")" + *contentServerAddress + "\"";
    }
    return json + more + "}";
}

TEST(HttpSettings, TheContentServerAddressIsAnHttpsBaseOrAbsent) {
    struct Case {
        std::optional<std::string> address;
        std::optional<std::string> loaded;  // nothing: the file is refused
    };
    // An address must use https and end in a slash; an absent one loads as empty text and is no
    // error.
    const Case cases[] = {
        {std::nullopt, ""},
        {"https://127.0.0.1:9001/", "https://127.0.0.1:9001/"},
        {"http://127.0.0.1:9001/", std::nullopt},
        {"https://127.0.0.1:9001", std::nullopt},
        {"ftp://127.0.0.1/", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.value_or("(absent)"));
        engine::loopback::TempFile file(SettingsJson(c.address));
        if (c.loaded) {
            EXPECT_EQ(HttpSettings::Load(file.Path()).contentServerAddress, *c.loaded);
        } else {
            EXPECT_THROW(HttpSettings::Load(file.Path()), std::runtime_error);
        }
    }
}

TEST(HttpSettings, TheMatchingServerIsAHostAndAPortWhoseRoomsAreOnThatHost) {
    struct Case {
        const char* more;
        std::optional<std::uint16_t> port;  // nothing: the file is refused
        const char* host;
    };
    // Without the keys the port defaults to 8443 and the host is empty. 0 and 65536 lie just
    // outside the accepted ports, and 65536 would wrap to 0 if it were narrowed to 16 bits
    // unchecked.
    const Case cases[] = {
        {"", 8443, ""},
        {R"(, "matchingServerHost": "127.0.0.1", "matchingServerPort": 40123)", 40123, "127.0.0.1"},
        {R"(, "matchingServerHost": "127.0.0.1", "matchingServerPort": 0)", std::nullopt, ""},
        {R"(, "matchingServerHost": "127.0.0.1", "matchingServerPort": 65536)", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more);
        engine::loopback::TempFile file(SettingsJson(std::nullopt, c.more));
        if (!c.port) {
            EXPECT_THROW(HttpSettings::Load(file.Path()), std::runtime_error);
            continue;
        }
        const WebSocket::MultiServerSettings multi = HttpSettings::Load(file.Path()).MultiServer();
        EXPECT_EQ(multi.matchingHost, c.host);
        EXPECT_EQ(multi.matchingPort, *c.port);
        // *c.host is the first character, so an empty host expects no room hosts instead of a list
        // with one empty name.
        EXPECT_EQ(multi.roomHosts,
                  *c.host ? std::vector<std::string>{c.host} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Zavel::Common::Network::Http
