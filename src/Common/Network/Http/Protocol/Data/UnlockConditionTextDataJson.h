/*
 * Holds a format id and the single text argument that goes with it, each bound to its JSON key by
 * Fields.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct UnlockConditionTextDataJson {
    std::string formatId;
    std::string arg;

    template <class Self = UnlockConditionTextDataJson>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("formatId", &Self::formatId), Json::Field("arg", &Self::arg)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
