#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket {
struct MultiServerSettings;
}

namespace Zavel::Common::Network::Http {

// What the client must share with its game server: the base addresses, the
// server's RSA public key, the response key, the CA file that the server's
// certificate chains to, and the content server's base address. Read from a JSON file that the
// server's set-up writes beside its keys; never logged.
struct HttpSettings {
    std::string serverAddress;        // HTTPS, ends with "/"
    std::string reviewServerAddress;  // HTTPS, ends with "/"
    std::string rsaModulus;           // Base64, 1024-bit
    std::string rsaExponent = "AQAB";
    std::string responseCommonKey;  // 16 lower-case hexadecimal digits
    std::string caFile;             // empty: the system's trust store
    // The content server's base, below which "real/" and "review/" lie; HTTPS, ends with "/".
    // Empty while no content server is set up, and then nothing is fetched from one.
    std::string contentServerAddress;
    // The multiplayer matching server; a deployment's default port. Its rooms are taken only
    // on the same host.
    std::string matchingServerHost;
    std::int64_t matchingServerPort = 8443;

    WebSocket::MultiServerSettings MultiServer() const;

    template <class Self = HttpSettings>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("serverAddress", &Self::serverAddress),
                          Json::Field("reviewServerAddress", &Self::reviewServerAddress),
                          Json::Field("rsaModulus", &Self::rsaModulus),
                          Json::Field("rsaExponent", &Self::rsaExponent),
                          Json::Field("responseCommonKey", &Self::responseCommonKey),
                          Json::Field("caFile", &Self::caFile),
                          Json::Field("contentServerAddress", &Self::contentServerAddress),
                          Json::Field("matchingServerHost", &Self::matchingServerHost),
                          Json::Field("matchingServerPort", &Self::matchingServerPort)};
    }

    static constexpr const char* FileName = "client_settings.json";
    // The data folder's "localserver/client_settings.json".
    static std::filesystem::path DefaultPath();

    // Throws std::runtime_error, naming the file but no value, when the file is
    // missing, is not JSON of this shape or lacks a value, or the matching port is no port.
    static HttpSettings Load(const std::filesystem::path& path);

    // Loaded from DefaultPath() on first use unless set before.
    static const HttpSettings& Current();
    static void SetCurrent(HttpSettings settings);
};

}  // namespace Zavel::Common::Network::Http
