/*
 * Holds the values of a multi entry reply and ties each member to a JSON key through Fields, which
 * returns a compile-time tuple of key and member-pointer entries. The strings are plain members,
 * while the nested records and lists are optional, so a missing one can be told from an empty one.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardBgmData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardSkillParam.h"
#include "Common/Network/Http/Protocol/Data/MultiBigFuboHitBonusMast.h"
#include "Common/Network/Http/Protocol/Data/SkillRequireData.h"
#include "Common/Network/Http/Protocol/Data/TipsData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MultiEntryResponse {
    std::string token;
    std::optional<Data::CharaCardSkillParam> mainFuboSkill;
    std::optional<Data::SkillRequireData> skillRequireData;
    std::string puzzleMainColor;
    std::string puzzleSubColor;
    // An optional vector has three states: no list, an empty list and a filled list. Test for
    // presence before iterating.
    std::optional<std::vector<Data::MultiBigFuboHitBonusMast>> bigFuboHitBonusMast;
    std::optional<std::vector<std::string>> chestList;
    std::optional<Data::CharaCardBgmData> charaCardBgmData;
    std::optional<Data::TipsData> showTips;

    // Being a template, the body is instantiated on use, when the struct is complete. A new member
    // needs an entry here too, or code that walks the tuple won't see it.
    template <class Self = MultiEntryResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("token", &Self::token),
                          Json::Field("mainFuboSkill", &Self::mainFuboSkill),
                          Json::Field("skillRequireData", &Self::skillRequireData),
                          Json::Field("puzzleMainColor", &Self::puzzleMainColor),
                          Json::Field("puzzleSubColor", &Self::puzzleSubColor),
                          Json::Field("bigFuboHitBonusMast", &Self::bigFuboHitBonusMast),
                          Json::Field("chestList", &Self::chestList),
                          Json::Field("charaCardBgmData", &Self::charaCardBgmData),
                          Json::Field("showTips", &Self::showTips)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
