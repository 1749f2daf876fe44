#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/StagecharaMassResVo.h"

namespace Zavel::Scenes::StagecharaStage::Mission {

// What the board shows of a mass's mission: the meter's target, the record and the sentence.
// Made anew from the mass record at every ask, so it always follows the record's easy flag.
class StagecharaMission {
public:
    using MassResVo = Zavel::Common::Network::Http::Protocol::Data::StagecharaMassResVo;

    // None for a mission the board has no class for, or whose record breaks the server's
    // promises (a missing condition, a target that is no decimal number); each is reported
    // once per run and the mass then shows no meter, record or sentence.
    static std::optional<StagecharaMission> Make(const MassResVo& mass,
                                                 std::string cardNameMsgId = {});

    std::int64_t GetMeterMastValue() const { return target; }
    std::int64_t GetRecord() const { return record; }
    std::string GetDescription() const;
    // The meter's fill in [0, 1]; a target of 0 or below is met already and shows full.
    float FillAmount() const;

private:
    StagecharaMission() = default;

    std::string sentenceId;
    std::string firstArgument;
    std::string secondArgument;
    bool hasSecondArgument = false;
    std::int64_t target = 0;
    std::int64_t record = 0;
};

}  // namespace Zavel::Scenes::StagecharaStage::Mission
