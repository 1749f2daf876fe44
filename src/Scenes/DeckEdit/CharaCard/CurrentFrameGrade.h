#pragma once

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"

namespace Zavel::Scenes::DeckEdit {

// The frame grade of the card's present rank: the first row of its ranks, low without one.
Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade CurrentFrameGrade(
    const Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailUserData& userInfo);

}  // namespace Zavel::Scenes::DeckEdit
