/*
 * Closes a room play with two HTTP requests in a row, the bonus payment and then the area map's
 * data, and hands the second answer to the area map scene. UpdateState is the only sender, and
 * each answer merely sets the step that the next update acts on. StartState must run first,
 * because the step begins as None, in which nothing is sent. Every callback reaches this object
 * through a weak pointer.
 */
#include "Scenes/Game/Multi/GameManagerStateEndBonusTimeRequest.h"

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/AreaMapInfoRequest.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/MultiEndBonusTimeRequest.h"
#include "Common/Network/Http/Protocol/MultiEndBonusTimeResponse.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/Multi/GameManagerMulti.h"
#include "Scenes/Game/Parts/IGameCoinManager.h"
#include "Scenes/Game/Parts/IGameRecord.h"
#include "Scenes/Game/State/PlayRequestError.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Network::Http::HttpManager;

GameManagerStateEndBonusTimeRequest::GameManagerStateEndBonusTimeRequest(GameManagerMulti& manager)
    : GameManagerState(manager), managerMulti(manager) {}

void GameManagerStateEndBonusTimeRequest::StartState() {
    state = EState::MultiEndBonusTimeRequest;
}

void GameManagerStateEndBonusTimeRequest::toTitle() {
    // None matches no branch of UpdateState, so nothing more is sent while the scene changes.
    state = EState::None;
    manager.Final(SceneBuildIndex::Title, nullptr);
}

void GameManagerStateEndBonusTimeRequest::UpdateState(float) {
    // Only this object keeps the shared pointer, so after its destruction lock() gives null and a
    // late answer or dialog does nothing.
    std::weak_ptr<GameManagerStateEndBonusTimeRequest*> self = alive;
    const auto leave = [self] {
        if (auto state = self.lock()) {
            (*state)->toTitle();
        }
    };
    if (state == EState::MultiEndBonusTimeRequest) {
        // The step moves on before the request goes out, so later updates cannot pay twice and an
        // answer that came at once would not be overwritten.
        state = EState::MultiEndBonusTimeRequestWait;
        const IGameCoinManager* coins = manager.CoinManager();
        const IGameRecord* record = manager.GameRecord();
        // A play without a coin manager or record still sends the request, with 0 coins or an
        // empty chest list.
        Protocol::MultiEndBonusTimeRequest request(
            coins ? coins->CoinNum() : 0, managerMulti.PointNum(),
            record ? record->PlayRecord().GetChestDeleteList() : std::vector<std::string>{});
        HttpManager::SendRequest<Protocol::MultiEndBonusTimeRequest,
                                 Protocol::MultiEndBonusTimeResponse>(
            request,
            [self](const Protocol::MultiEndBonusTimeResponse&) {
                if (auto state = self.lock()) {
                    (*state)->state = EState::AreaMapRequest;
                }
            },
            PlayRequestOption(leave));
    } else if (state == EState::AreaMapRequest) {
        state = EState::AreaMapRequestWait;
        HttpManager::SendRequest<Protocol::AreaMapInfoRequest, Protocol::AreaMapInfoResponse>(
            {},
            [self](const Protocol::AreaMapInfoResponse& response) {
                // Inside the callback `state` is the locked pointer and hides the member, which is
                // reached as (*state)->state.
                if (auto state = self.lock()) {
                    (*state)->state = EState::None;
                    (*state)->manager.Final(
                        SceneBuildIndex::AreaMap,
                        std::make_shared<AreaMap::ToAreaSceneDataPack>(response));
                }
            },
            PlayRequestOption(leave));
    }
}

}  // namespace Zavel::Scenes::Game
