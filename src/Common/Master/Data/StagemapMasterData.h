/*
 * Describes a one-string record to the Json layer: Fields pairs the key "stagemapId" with a
 * pointer to the member.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// A stage map by id.
struct StagemapMasterData {
    std::string stagemapId;

    template <class Self = StagemapMasterData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId)};
    }
};

}  // namespace Zavel::Common::Master::Data
