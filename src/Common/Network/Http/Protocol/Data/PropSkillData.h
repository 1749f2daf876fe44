#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropSkillData {
    std::string skillId;
    std::string nameMsgId;
    std::string descriptionText;
    std::string skillType;
    bool isAbility = false;
    std::string paramJson;

    template <class Self = PropSkillData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("skillId", &Self::skillId),
                          Json::Field("nameMsgId", &Self::nameMsgId),
                          Json::Field("descriptionText", &Self::descriptionText),
                          Json::Field("skillType", &Self::skillType),
                          Json::Field("isAbility", &Self::isAbility),
                          Json::Field("paramJson", &Self::paramJson)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
