#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct UserDeckData {
    std::int32_t deckNo = 0;
    std::string deckName;
    std::string charaCardId;
    std::string sceneCardId1;
    std::string sceneCardId2;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &UserDeckData::deckNo),
                          Json::Field("deckName", &UserDeckData::deckName),
                          Json::Field("charaCardId", &UserDeckData::charaCardId),
                          Json::Field("sceneCardId1", &UserDeckData::sceneCardId1),
                          Json::Field("sceneCardId2", &UserDeckData::sceneCardId2)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
