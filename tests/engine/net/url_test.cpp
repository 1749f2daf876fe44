/*
 * Checks from two tables that SplitUrl cuts a URL into scheme, host, port and target, and gives a
 * false result when a piece is missing or malformed.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SplitUrl, TakesTheConnectionPiecesApart) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        std::uint16_t port;
        const char* target;
    };
    const Case cases[] = {
        {"wss://play.example:8443/ws?t=abc", "wss", "play.example", 8443, "/ws?t=abc"},
        {"ws://127.0.0.1/ws", "ws", "127.0.0.1", 80, "/ws"},
        {"WSS://host", "wss", "host", 443, "/"},
        {"https://cdn.example/real/img/a.png", "https", "cdn.example", 443, "/real/img/a.png"},
        {"http://[::1]:9000/x", "http", "::1", 9000, "/x"},
        {"wss://host?t=1", "wss", "host", 443, "/?t=1"},
        {"wss://host/ws#part", "wss", "host", 443, "/ws"},
    };
    for (const Case& c : cases) {
        const auto parts = SplitUrl(c.url);
        ASSERT_TRUE(parts) << c.url;
        EXPECT_EQ(parts->scheme, c.scheme) << c.url;
        EXPECT_EQ(parts->host, c.host) << c.url;
        EXPECT_EQ(parts->port, c.port) << c.url;
        EXPECT_EQ(parts->target, c.target) << c.url;
    }
}

TEST(SplitUrl, RefusesWhatCannotBeOpened) {
    // Ports 0 and 65536 sit just outside the accepted range of 1 to 65535.
    for (const char* url : {"", "host:80", "://host", "ftp://host/", "wss://", "wss://:443/",
                            "wss://host:/", "wss://host:0/", "wss://host:65536/", "wss://host:8x/",
                            "wss://user:pw@host/", "wss://[::1/", "wss://[::1]x/"}) {
        EXPECT_FALSE(SplitUrl(url)) << url;
    }
}

}  // namespace
}  // namespace engine
