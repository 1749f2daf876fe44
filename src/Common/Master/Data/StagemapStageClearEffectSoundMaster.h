/*
 * Pairs a small record with its JSON keys through Fields, and its enum with JSON names through
 * EnumNames.
 */
#pragma once

#include <array>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// The music of a stage-clear effect; bgm is a sound cue name.
struct StagemapStageClearEffectSoundMaster {
    enum class EffectType { text = 0, cutin = 1 };
    // Defined as a friend inside the struct, so it is found only through an EffectType argument; a
    // new enumerator needs its name added here.
    friend constexpr auto EnumNames(EffectType) {
        return std::array{Json::EnumName{EffectType::text, "text"},
                          Json::EnumName{EffectType::cutin, "cutin"}};
    }

    std::string stagemapId;
    std::string stageId;
    EffectType effectType = EffectType::text;
    std::string bgm;

    template <class Self = StagemapStageClearEffectSoundMaster>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stagemapId", &Self::stagemapId), Json::Field("stageId", &Self::stageId),
            Json::Field("effectType", &Self::effectType), Json::Field("bgm", &Self::bgm)};
    }
};

}  // namespace Zavel::Common::Master::Data
