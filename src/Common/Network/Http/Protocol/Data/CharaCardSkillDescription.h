#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardSkillDescription {
    std::string descriptionMsgId;
    std::string effectParamText;

    template <class Self = CharaCardSkillDescription>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("descriptionMsgId", &Self::descriptionMsgId),
                          Json::Field("effectParamText", &Self::effectParamText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
