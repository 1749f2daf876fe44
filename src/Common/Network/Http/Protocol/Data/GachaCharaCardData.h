#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/GotItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct GachaCharaCardData {
    std::string cardId;
    std::string charaId;
    std::string name;
    std::int32_t skillLevel = 0;
    bool isNew = false;
    bool isSpecialBgmPlayable = false;
    std::optional<GotItemData> gotSpecialBgm;
    std::optional<GotItemData> gotCharaMedal;
    std::optional<GotItemData> gotProfileIcon;
    bool isGotSpecialBgm = false;
    bool isChangedCharaMedal = false;
    bool isGotProfileIcon = false;
    std::optional<CharaCardDetailData> detailData;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("cardId", &GachaCharaCardData::cardId),
            Json::Field("charaId", &GachaCharaCardData::charaId),
            Json::Field("name", &GachaCharaCardData::name),
            Json::Field("skillLevel", &GachaCharaCardData::skillLevel),
            Json::Field("isNew", &GachaCharaCardData::isNew),
            Json::Field("isSpecialBgmPlayable", &GachaCharaCardData::isSpecialBgmPlayable),
            Json::Field("gotSpecialBgm", &GachaCharaCardData::gotSpecialBgm),
            Json::Field("gotCharaMedal", &GachaCharaCardData::gotCharaMedal),
            Json::Field("gotProfileIcon", &GachaCharaCardData::gotProfileIcon),
            Json::Field("isGotSpecialBgm", &GachaCharaCardData::isGotSpecialBgm),
            Json::Field("isChangedCharaMedal", &GachaCharaCardData::isChangedCharaMedal),
            Json::Field("isGotProfileIcon", &GachaCharaCardData::isGotProfileIcon),
            Json::Field("detailData", &GachaCharaCardData::detailData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
