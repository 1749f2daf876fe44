#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExpData.h"
#include "Common/Network/Http/Protocol/Data/LevelData.h"
#include "Common/Network/Http/Protocol/Data/PropFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/PropMaterialDataJson.h"
#include "Common/Network/Http/Protocol/Data/PropSkillData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropDetailData {
    std::string propId;
    std::string nameMsgId;
    std::string onlyCharaId;
    std::string onlyCharaNameMsgId;
    std::int32_t orderNum = 0;
    std::string propKind;
    std::int64_t propSeq = 0;
    bool isFavorite = false;
    std::optional<Utility::DateTime> registdt;
    std::optional<LevelData> rankData;
    std::optional<ExpData> expData;
    std::optional<PropSkillData> mainSkill;
    std::optional<PropSkillData> subSkill;
    std::int32_t sellPrice = 0;
    std::optional<PropMaterialDataJson> materialData;
    PropFrameGrade frameGrade{};

    static constexpr auto Fields() {
        return std::tuple{Json::Field("propId", &PropDetailData::propId),
                          Json::Field("nameMsgId", &PropDetailData::nameMsgId),
                          Json::Field("onlyCharaId", &PropDetailData::onlyCharaId),
                          Json::Field("onlyCharaNameMsgId", &PropDetailData::onlyCharaNameMsgId),
                          Json::Field("orderNum", &PropDetailData::orderNum),
                          Json::Field("propKind", &PropDetailData::propKind),
                          Json::Field("propSeq", &PropDetailData::propSeq),
                          Json::Field("isFavorite", &PropDetailData::isFavorite),
                          Json::Field("registdt", &PropDetailData::registdt),
                          Json::Field("rankData", &PropDetailData::rankData),
                          Json::Field("expData", &PropDetailData::expData),
                          Json::Field("mainSkill", &PropDetailData::mainSkill),
                          Json::Field("subSkill", &PropDetailData::subSkill),
                          Json::Field("sellPrice", &PropDetailData::sellPrice),
                          Json::Field("materialData", &PropDetailData::materialData),
                          Json::Field("frameGrade", &PropDetailData::frameGrade)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
