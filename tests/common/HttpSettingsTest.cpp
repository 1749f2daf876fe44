#include "Common/Network/Http/HttpSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/loopback_tls.h"

namespace Zavel::Common::Network::Http {
namespace {

std::string SettingsJson(const std::optional<std::string>& contentServerAddress) {
    std::string json =
        R"({"serverAddress": "https://127.0.0.1:9000/", "reviewServerAddress": )"
        R"("https://127.0.0.1:9000/review/", "rsaModulus": "AQAB", "responseCommonKey": )"
        R"("0123456789abcdef")";
    if (contentServerAddress) {
        json += R"(, "contentServerAddress": ")" + *contentServerAddress + "\"";
    }
    return json + "}";
}

TEST(HttpSettings, TheContentServerAddressIsAnHttpsBaseOrAbsent) {
    struct Case {
        std::optional<std::string> address;
        std::optional<std::string> loaded;  // nothing: the file is refused
    };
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

}  // namespace
}  // namespace Zavel::Common::Network::Http
