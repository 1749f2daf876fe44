#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/StagecharaMassResVo.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::StagecharaStage::DataPack {

// What a tap on a mass hands the popup: the card, the mass record (the board answer's own)
// and where the mass stands on the board.
struct StagecharaMassMissionDetailData {
    std::string CharaCardId;
    std::string CardNameMsgId;
    Zavel::Common::Network::Http::Protocol::Data::StagecharaMassResVo* MassResVo = nullptr;
    engine::Vec3 MassPositon{};
};

}  // namespace Zavel::Scenes::StagecharaStage::DataPack
