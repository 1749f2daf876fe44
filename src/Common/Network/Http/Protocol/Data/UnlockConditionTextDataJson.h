#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct UnlockConditionTextDataJson {
    std::string formatId;
    std::string arg;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("formatId", &UnlockConditionTextDataJson::formatId),
                          Json::Field("arg", &UnlockConditionTextDataJson::arg)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
