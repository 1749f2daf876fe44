/*
 * Reads the grade from the first rank row and falls back to rank_low when the list is absent or
 * empty, so front() is never called on an empty list.
 */
#include "Scenes/DeckEdit/CharaCard/CurrentFrameGrade.h"

namespace Zavel::Scenes::DeckEdit {

Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade CurrentFrameGrade(
    const Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailUserData& userInfo) {
    const auto& ranks = userInfo.rankInfoCurrentToMax;
    return ranks && !ranks->empty()
               ? ranks->front().frameGrade
               : Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade::rank_low;
}

}  // namespace Zavel::Scenes::DeckEdit
