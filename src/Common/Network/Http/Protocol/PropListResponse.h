#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"
#include "Common/Network/Http/Protocol/Data/PropDetailData.h"
#include "Common/Network/Http/Protocol/Data/PropQtyExtendData.h"
#include "Common/Network/Http/Protocol/Data/PropSkillParamData.h"
#include "Common/Network/Http/Protocol/Data/PropSlotSetData.h"
#include "Common/Network/Http/Protocol/Data/PropUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropListResponse {
    std::optional<Data::PropUserData> propUserData;
    std::optional<Json::OrderedMap<std::string, std::vector<std::int64_t>>> equippedPropSeqs;
    std::optional<Data::PropSlotSetData> propSlotSet;
    std::optional<Json::OrderedMap<std::string, Data::PropDetailData>> props;
    std::optional<std::vector<Data::GrowthDefineData>> propGrowthDatas;
    std::optional<Data::PropQtyExtendData> qtyExtendData;
    std::optional<Json::OrderedMap<std::string, std::vector<Data::PropSkillParamData>>>
        skillParamDatas;

    template <class Self = PropListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("propUserData", &Self::propUserData),
                          Json::Field("equippedPropSeqs", &Self::equippedPropSeqs),
                          Json::Field("propSlotSet", &Self::propSlotSet),
                          Json::Field("props", &Self::props),
                          Json::Field("propGrowthDatas", &Self::propGrowthDatas),
                          Json::Field("qtyExtendData", &Self::qtyExtendData),
                          Json::Field("skillParamDatas", &Self::skillParamDatas)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
