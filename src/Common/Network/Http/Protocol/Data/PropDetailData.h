/*
 * Describes one prop in detail: its names and kind, its rank and experience, its two skills, its
 * price and its material data. The time and the nested structs are optional, so a reader must be
 * ready for any of them to be null, while the plain strings and numbers start from defaults.
 * Fields lists the members in the order of their declaration, which makes a forgotten entry easy
 * to spot.
 */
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
    // The JSON key is all lower case, unlike startDt or publishDt elsewhere, so keep its spelling
    // when renaming the member.
    std::optional<Utility::DateTime> registdt;
    // The rank is held as a LevelData, so the present rank is in current, with limit and max
    // beside it.
    std::optional<LevelData> rankData;
    std::optional<ExpData> expData;
    std::optional<PropSkillData> mainSkill;
    // Null apart from mainSkill, so test each skill by itself.
    std::optional<PropSkillData> subSkill;
    std::int32_t sellPrice = 0;
    std::optional<PropMaterialDataJson> materialData;
    // Not derived here from rankData: changing the rank leaves the frame as it was.
    PropFrameGrade frameGrade{};

    template <class Self = PropDetailData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("propId", &Self::propId),
                          Json::Field("nameMsgId", &Self::nameMsgId),
                          Json::Field("onlyCharaId", &Self::onlyCharaId),
                          Json::Field("onlyCharaNameMsgId", &Self::onlyCharaNameMsgId),
                          Json::Field("orderNum", &Self::orderNum),
                          Json::Field("propKind", &Self::propKind),
                          Json::Field("propSeq", &Self::propSeq),
                          Json::Field("isFavorite", &Self::isFavorite),
                          Json::Field("registdt", &Self::registdt),
                          Json::Field("rankData", &Self::rankData),
                          Json::Field("expData", &Self::expData),
                          Json::Field("mainSkill", &Self::mainSkill),
                          Json::Field("subSkill", &Self::subSkill),
                          Json::Field("sellPrice", &Self::sellPrice),
                          Json::Field("materialData", &Self::materialData),
                          Json::Field("frameGrade", &Self::frameGrade)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
