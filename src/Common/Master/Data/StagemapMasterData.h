#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// A stage map by id.
struct StagemapMasterData {
    std::string stagemapId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &StagemapMasterData::stagemapId)};
    }
};

}  // namespace Zavel::Common::Master::Data
