#include "Common/Network/Http/HttpSettings.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/WebSocket/WebSocketUrl.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Common::Network::Http {
namespace {

bool IsHttpsBase(const std::string& address) {
    return address.starts_with("https://") && address.ends_with("/");
}

std::optional<HttpSettings>& Stored() {
    static std::optional<HttpSettings> settings;
    return settings;
}

}  // namespace

std::filesystem::path HttpSettings::DefaultPath() {
    return engine::AppPaths::DataDirectory() / "localserver" / FileName;
}

HttpSettings HttpSettings::Load(const std::filesystem::path& path) {
    const std::string where = " (" + path.string() + ")";
    const auto text = engine::ReadAllText(path);
    if (!text) {
        throw std::runtime_error("game server settings missing" + where);
    }
    std::optional<HttpSettings> read;
    try {
        read = Json::JsonConverter::FromJson<HttpSettings>(*text);
    } catch (const Json::JsonException&) {
    }
    if (!read) {
        throw std::runtime_error("game server settings unreadable" + where);
    }
    if (!IsHttpsBase(read->serverAddress) || !IsHttpsBase(read->reviewServerAddress)) {
        throw std::runtime_error("game server address is not an https base address" + where);
    }
    if (!read->contentServerAddress.empty() && !IsHttpsBase(read->contentServerAddress)) {
        throw std::runtime_error("content server address is not an https base address" + where);
    }
    if (read->matchingServerPort < 1 || read->matchingServerPort > 65535) {
        throw std::runtime_error("matching server port out of range" + where);
    }
    if (read->rsaModulus.empty() || read->rsaExponent.empty() ||
        read->responseCommonKey.size() != 16) {
        throw std::runtime_error("game server keys incomplete" + where);
    }
    return *read;
}

WebSocket::MultiServerSettings HttpSettings::MultiServer() const {
    WebSocket::MultiServerSettings multi{
        matchingServerHost, static_cast<std::uint16_t>(matchingServerPort), {}};
    // Without a matching server no room address is taken either.
    if (!matchingServerHost.empty()) {
        multi.roomHosts.push_back(matchingServerHost);
    }
    return multi;
}

const HttpSettings& HttpSettings::Current() {
    auto& settings = Stored();
    if (!settings) {
        settings = Load(DefaultPath());
    }
    return *settings;
}

void HttpSettings::SetCurrent(HttpSettings settings) {
    Stored() = std::move(settings);
}

}  // namespace Zavel::Common::Network::Http
