#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropSkillData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropSkillSetData {
    std::optional<PropSkillData> main;
    std::optional<PropSkillData> sub;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("main", &PropSkillSetData::main),
                          Json::Field("sub", &PropSkillSetData::sub)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
