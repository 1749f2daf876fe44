#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/DeckSceneUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditSceneLoadResponseData {
    std::optional<Data::DeckSceneUserData> userData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userData", &DeckEditSceneLoadResponseData::userData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
