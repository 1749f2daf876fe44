#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaLineResVo {
    std::string lineId;
    bool isActive = false;
    std::string massId1;
    std::string massId2;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("lineId", &StagecharaLineResVo::lineId),
                          Json::Field("isActive", &StagecharaLineResVo::isActive),
                          Json::Field("massId1", &StagecharaLineResVo::massId1),
                          Json::Field("massId2", &StagecharaLineResVo::massId2)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
