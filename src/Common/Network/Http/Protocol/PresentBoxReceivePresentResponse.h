#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GachaCharaCardData.h"
#include "Common/Network/Http/Protocol/Data/GachaSceneCardData.h"
#include "Common/Network/Http/Protocol/Data/PresentData.h"
#include "Common/Network/Http/Protocol/Data/ResultCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PresentBoxReceivePresentResponse {
    struct ReceivePresentData {
        std::optional<Data::PresentData> presentData;
        std::optional<Data::GachaSceneCardData> sceneCardData;
        std::optional<Data::GachaCharaCardData> charaCardData;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("presentData", &ReceivePresentData::presentData),
                              Json::Field("sceneCardData", &ReceivePresentData::sceneCardData),
                              Json::Field("charaCardData", &ReceivePresentData::charaCardData)};
        }
    };

    Data::ResultCode resultCode{};
    std::int32_t presentCount = 0;
    std::optional<std::vector<Data::PresentData>> dataList;
    std::optional<ReceivePresentData> receiveData;
    bool isExcludedFile = false;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("resultCode", &PresentBoxReceivePresentResponse::resultCode),
            Json::Field("presentCount", &PresentBoxReceivePresentResponse::presentCount),
            Json::Field("dataList", &PresentBoxReceivePresentResponse::dataList),
            Json::Field("receiveData", &PresentBoxReceivePresentResponse::receiveData),
            Json::Field("isExcludedFile", &PresentBoxReceivePresentResponse::isExcludedFile)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
