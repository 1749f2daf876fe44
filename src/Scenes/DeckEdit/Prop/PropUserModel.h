#pragma once

#include <cstdint>
#include <optional>

#include "Common/Network/Http/Protocol/Data/PropUserData.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// The player's prop holdings and function locks; coins and gems are the signed-in player's.
class PropUserModel {
public:
    using PropUserData = Zavel::Common::Network::Http::Protocol::Data::PropUserData;
    using PropFuncUnlcokState = Zavel::Common::Network::Http::Protocol::Data::PropFuncUnlcokState;

    explicit PropUserModel(PropUserData data) : Data(std::move(data)) {}

    // Locked when the record names no state.
    PropFuncUnlcokState GetEquipState() const;
    PropFuncUnlcokState GetEnhanceState() const;
    std::int64_t GetTotalFuboCoin() const;
    bool HasEnoughCoin(std::int64_t coin) const { return GetTotalFuboCoin() >= coin; }
    // Whether `coin` more still fits the wallet; exactly at its maximum still does.
    bool IsAcquirableMoreCoin(std::int64_t coin) const;
    // Negative when the player is short.
    std::int64_t CalcGemQtyAfterPaid(std::int64_t gemPrice) const;

    PropUserData Data;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
