#pragma once

#include <string_view>
#include <vector>

#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"

namespace Zavel::Scenes::StagecharaStage::DataPack {

// The board's masses and lines in the answer's order, as the board's own records: the
// after-play step and easy mode change the masses' states and easy flags in place, and every
// view and mission reads them from here.
struct StagecharaBoardRecords {
    using MassResVo = Zavel::Common::Network::Http::Protocol::Data::StagecharaMassResVo;
    using LineResVo = Zavel::Common::Network::Http::Protocol::Data::StagecharaLineResVo;

    static StagecharaBoardRecords From(
        const Zavel::Common::Network::Http::Protocol::StagecharaLoadStageResponse& response);

    MassResVo* FindMass(std::string_view massId);
    const MassResVo* FindMass(std::string_view massId) const;

    std::vector<MassResVo> masses;
    std::vector<LineResVo> lines;
};

}  // namespace Zavel::Scenes::StagecharaStage::DataPack
