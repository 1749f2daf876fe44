#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardSkillDescription {
    std::string descriptionMsgId;
    std::string effectParamText;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("descriptionMsgId", &CharaCardSkillDescription::descriptionMsgId),
            Json::Field("effectParamText", &CharaCardSkillDescription::effectParamText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
