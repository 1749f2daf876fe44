/*
 * Carries plain data, with Fields as its link to the Json layer: each entry pairs a key with a
 * pointer to the member that holds its value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// The explanation shown with a stage-clear effect; the texts are message ids.
struct StagemapStageClearEffectExplanationMaster {
    std::string stagemapId;
    std::string stageId;
    std::string explanationId;
    std::string nameMsgId;
    std::string nameRubyMsgId;
    std::string descriptionMsgId;
    // Needs its initializer: a default-made record would otherwise hold an indeterminate number
    // here, while the strings start empty by themselves.
    std::int32_t orderNum = 0;

    // A member added above stays out of this tuple until it is listed.
    template <class Self = StagemapStageClearEffectExplanationMaster>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("stageId", &Self::stageId),
                          Json::Field("explanationId", &Self::explanationId),
                          Json::Field("nameMsgId", &Self::nameMsgId),
                          Json::Field("nameRubyMsgId", &Self::nameRubyMsgId),
                          Json::Field("descriptionMsgId", &Self::descriptionMsgId),
                          Json::Field("orderNum", &Self::orderNum)};
    }
};

}  // namespace Zavel::Common::Master::Data
