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
    std::optional<std::vector<Data::MultiBigFuboHitBonusMast>> bigFuboHitBonusMast;
    std::optional<std::vector<std::string>> chestList;
    std::optional<Data::CharaCardBgmData> charaCardBgmData;
    std::optional<Data::TipsData> showTips;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("token", &MultiEntryResponse::token),
            Json::Field("mainFuboSkill", &MultiEntryResponse::mainFuboSkill),
            Json::Field("skillRequireData", &MultiEntryResponse::skillRequireData),
            Json::Field("puzzleMainColor", &MultiEntryResponse::puzzleMainColor),
            Json::Field("puzzleSubColor", &MultiEntryResponse::puzzleSubColor),
            Json::Field("bigFuboHitBonusMast", &MultiEntryResponse::bigFuboHitBonusMast),
            Json::Field("chestList", &MultiEntryResponse::chestList),
            Json::Field("charaCardBgmData", &MultiEntryResponse::charaCardBgmData),
            Json::Field("showTips", &MultiEntryResponse::showTips)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
