#pragma once

#include <string>
#include <utility>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"

namespace Zavel::Scenes::Common::CharaCard {

// How a chara-card view shows one card: which pictures, in which frame, scaled and turned.
struct CharaCardViewParam {
    using CharaCardFrameGrade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

    static CharaCardViewParam Create(std::string charaId, std::string charaCardId,
                                     CharaCardFrameGrade frameGrade) {
        CharaCardViewParam param;
        param.CharaId = std::move(charaId);
        param.CharaCardId = std::move(charaCardId);
        param.FrameGrade = frameGrade;
        return param;
    }

    // Picks the in-build pictures before the player's first download.
    std::string CharaId;
    // Picks the downloaded pictures.
    std::string CharaCardId;
    CharaCardFrameGrade FrameGrade = CharaCardFrameGrade::rank_low;
    float Scale = 1;
    // Degrees about the screen's normal.
    float RotationZ = 0;
    bool IsActiveSilhouette = false;
    bool IsActiveTappableFrame = false;
};

}  // namespace Zavel::Scenes::Common::CharaCard
