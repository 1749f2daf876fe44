#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/NickNameChangeData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileNickNameChangeResponse {
    std::optional<NickNameChangeData> changeResult;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("changeResult", &ProfileNickNameChangeResponse::changeResult)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
