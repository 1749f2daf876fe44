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

    template <class Self = GachaCharaCardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("cardId", &Self::cardId),
                          Json::Field("charaId", &Self::charaId),
                          Json::Field("name", &Self::name),
                          Json::Field("skillLevel", &Self::skillLevel),
                          Json::Field("isNew", &Self::isNew),
                          Json::Field("isSpecialBgmPlayable", &Self::isSpecialBgmPlayable),
                          Json::Field("gotSpecialBgm", &Self::gotSpecialBgm),
                          Json::Field("gotCharaMedal", &Self::gotCharaMedal),
                          Json::Field("gotProfileIcon", &Self::gotProfileIcon),
                          Json::Field("isGotSpecialBgm", &Self::isGotSpecialBgm),
                          Json::Field("isChangedCharaMedal", &Self::isChangedCharaMedal),
                          Json::Field("isGotProfileIcon", &Self::isGotProfileIcon),
                          Json::Field("detailData", &Self::detailData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
