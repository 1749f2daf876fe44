/*
 * Tells the server the device id, if there is one, with the system type and app version. GetUrl()
 * names the endpoint and Fields() the three JSON keys.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The first call of every start: which version runs where.
struct TitleInfoRequest : IRequestData {
    TitleInfoRequest() = default;
    // Pass std::nullopt as the device id when none is stored; an empty string would count as a
    // value. The other two are both strings, so their order, system type then version, is up to
    // the caller.
    TitleInfoRequest(std::optional<std::string> deviceId, std::string osType, std::string appVer)
        : deviceId(std::move(deviceId)), osType(std::move(osType)), appVer(std::move(appVer)) {}

    std::string GetUrl() const override { return "title/info"; }

    // Null until a device id is stored.
    std::optional<std::string> deviceId;
    std::string osType;
    std::string appVer;

    template <class Self = TitleInfoRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deviceId", &Self::deviceId),
                          Json::Field("osType", &Self::osType),
                          Json::Field("appVer", &Self::appVer)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
