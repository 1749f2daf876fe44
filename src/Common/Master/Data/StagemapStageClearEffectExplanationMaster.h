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
    std::int32_t orderNum = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stagemapId", &StagemapStageClearEffectExplanationMaster::stagemapId),
            Json::Field("stageId", &StagemapStageClearEffectExplanationMaster::stageId),
            Json::Field("explanationId", &StagemapStageClearEffectExplanationMaster::explanationId),
            Json::Field("nameMsgId", &StagemapStageClearEffectExplanationMaster::nameMsgId),
            Json::Field("nameRubyMsgId", &StagemapStageClearEffectExplanationMaster::nameRubyMsgId),
            Json::Field("descriptionMsgId",
                        &StagemapStageClearEffectExplanationMaster::descriptionMsgId),
            Json::Field("orderNum", &StagemapStageClearEffectExplanationMaster::orderNum)};
    }
};

}  // namespace Zavel::Common::Master::Data
