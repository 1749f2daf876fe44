#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropSkillData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropSkillSetData {
    std::optional<PropSkillData> main;
    std::optional<PropSkillData> sub;

    template <class Self = PropSkillSetData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("main", &Self::main), Json::Field("sub", &Self::sub)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
