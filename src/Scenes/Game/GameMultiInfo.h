/*
 * Carries the settings of a room play, together with its shared connection, from whoever sets up
 * the play to the parts that read them. Init fills everything in one call, and the rest is read
 * access. A const object still hands out a usable connection, since the shared pointer's target is
 * not const.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/Data/MultiBigFuboHitBonusMast.h"

namespace Zavel::Common::Network::WebSocket {
// The declaration is enough here, as the class only holds and passes a shared_ptr to the client.
class WebSocketClient;
}

namespace Zavel::Scenes::Game {

// A room play's settings as the room sent them, with the open room connection, which the play's
// room link closes.
class GameMultiInfo {
public:
    using HitBonus = Zavel::Common::Network::Http::Protocol::Data::MultiBigFuboHitBonusMast;
    using Client = Zavel::Common::Network::WebSocket::WebSocketClient;

    // Replaces every field, so a second call leaves nothing of the first. The connection and the
    // bonus list are moved in from the by-value parameters, which spares a second copy.
    void Init(std::int32_t feverPointMaxValue, std::int32_t feverSecond,
              std::int32_t bigBlockSizeValue, std::int32_t bigBlockExlplosionSizeValue,
              std::int32_t supportBlockSizeValue, std::shared_ptr<Client> webSocketClientValue,
              std::vector<HitBonus> bigBlockHitBonusMastValue, int memberCountValue) {
        feverPointMax = feverPointMaxValue;
        // Whole seconds become a float for the readers: 12 is kept as 12.0f.
        feverTime = static_cast<float>(feverSecond);
        bigBlockSize = bigBlockSizeValue;
        bigBlockExlplosionSize = bigBlockExlplosionSizeValue;
        supportBlockSize = supportBlockSizeValue;
        webSocketClient = std::move(webSocketClientValue);
        bigBlockHitBonusMast = std::move(bigBlockHitBonusMastValue);
        memberCount = memberCountValue;
    }

    std::int32_t FeverPointMax() const { return feverPointMax; }
    float FeverTime() const { return feverTime; }
    std::int32_t BigBlockSize() const { return bigBlockSize; }
    std::int32_t BigBlockExlplosionSize() const { return bigBlockExlplosionSize; }
    std::int32_t SupportBlockSize() const { return supportBlockSize; }
    const std::shared_ptr<Client>& WebSocketClient() const { return webSocketClient; }
    const std::vector<HitBonus>& BigBlockHitBonusMast() const { return bigBlockHitBonusMast; }
    // The room's members are the play's first characters; those after are the skills' and the
    // big block's.
    int MemberCount() const { return memberCount; }

private:
    // These values hold until Init runs; up to then the connection is null, the bonus list empty
    // and the member count 0.
    std::int32_t feverPointMax = 100;
    float feverTime = 10.0f;
    std::int32_t bigBlockSize = 1;
    std::int32_t bigBlockExlplosionSize = 100;
    std::int32_t supportBlockSize = 100;
    std::shared_ptr<Client> webSocketClient;
    std::vector<HitBonus> bigBlockHitBonusMast;
    int memberCount = 0;
};

}  // namespace Zavel::Scenes::Game
