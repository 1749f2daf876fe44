/*
 * Groups the strings of an unlock and maps them to JSON keys of the same names through Fields.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// A stage-map unlock; unlockNameMsgId is a message id.
struct UnlockMaster {
    std::string unlockId;
    // Plain text rather than an enum, so the struct itself accepts any value and rejects none.
    std::string unlockType;
    std::string unlockParameter;
    std::string unlockNameMsgId;

    template <class Self = UnlockMaster>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("unlockId", &Self::unlockId),
                          Json::Field("unlockType", &Self::unlockType),
                          Json::Field("unlockParameter", &Self::unlockParameter),
                          Json::Field("unlockNameMsgId", &Self::unlockNameMsgId)};
    }
};

}  // namespace Zavel::Common::Master::Data
