/*
 * Reports the outcome of receiving a present: a result code, a count with an optional present
 * list, and an optional record of what was received. The nested ReceivePresentData has its own
 * Fields, so the JSON description runs from the outer tuple down into receiveData.
 */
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
    // The three parts are separate optionals, and the type doesn't enforce that exactly one is
    // set. Test each before reading it.
    struct ReceivePresentData {
        std::optional<Data::PresentData> presentData;
        std::optional<Data::GachaSceneCardData> sceneCardData;
        std::optional<Data::GachaCharaCardData> charaCardData;

        template <class Self = ReceivePresentData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("presentData", &Self::presentData),
                              Json::Field("sceneCardData", &Self::sceneCardData),
                              Json::Field("charaCardData", &Self::charaCardData)};
        }
    };

    // The braces value-initialise the code, so it has a defined value before anything is assigned.
    Data::ResultCode resultCode{};
    std::int32_t presentCount = 0;
    std::optional<std::vector<Data::PresentData>> dataList;
    // Reaching a card takes two presence tests, first on receiveData and then on the part inside
    // it.
    std::optional<ReceivePresentData> receiveData;
    bool isExcludedFile = false;

    template <class Self = PresentBoxReceivePresentResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &Self::resultCode),
                          Json::Field("presentCount", &Self::presentCount),
                          Json::Field("dataList", &Self::dataList),
                          Json::Field("receiveData", &Self::receiveData),
                          Json::Field("isExcludedFile", &Self::isExcludedFile)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
