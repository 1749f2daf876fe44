#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// A stage-map unlock; unlockNameMsgId is a message id.
struct UnlockMaster {
    std::string unlockId;
    std::string unlockType;
    std::string unlockParameter;
    std::string unlockNameMsgId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("unlockId", &UnlockMaster::unlockId),
                          Json::Field("unlockType", &UnlockMaster::unlockType),
                          Json::Field("unlockParameter", &UnlockMaster::unlockParameter),
                          Json::Field("unlockNameMsgId", &UnlockMaster::unlockNameMsgId)};
    }
};

}  // namespace Zavel::Common::Master::Data
