/*
 * Describes a line by its id, an active flag and the ids of two masses, each bound to a JSON key.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaLineResVo {
    std::string lineId;
    bool isActive = false;
    // The masses are held as ids, so their records have to be found elsewhere.
    std::string massId1;
    std::string massId2;

    template <class Self = StagecharaLineResVo>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("lineId", &Self::lineId), Json::Field("isActive", &Self::isActive),
            Json::Field("massId1", &Self::massId1), Json::Field("massId2", &Self::massId2)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
