/*
 * Sends the request that collects a scene-card reward and spreads the answer. The one manager
 * lives in a static slot: Instance fills it on demand, Destroy empties it, and the answer callback
 * and RemoveIfAlive only look into it. Registered handlers hear of the answer first, then the
 * function given with the request.
 */
#include "Scenes/Collection/CollectionRewardNetMsgManager.h"

#include <algorithm>
#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CollectionReceiveSceneCardRewardRequest.h"
#include "Common/Network/Http/Protocol/CollectionReceiveSceneCardRewardResponse.h"
#include "Scenes/Collection/ICollectionRewardEventHandler.h"

namespace Zavel::Scenes::Collection {

namespace {

// Returns the slot by reference, empty or not, so that callers can test it, fill it or reset it.
std::unique_ptr<CollectionRewardNetMsgManager>& RewardSlot() {
    static std::unique_ptr<CollectionRewardNetMsgManager> instance;
    return instance;
}

}  // namespace

void CollectionRewardNetMsgManager::AddEventHandler(ICollectionRewardEventHandler* handler) {
    // Null is ignored, and a handler added twice is kept once, so it hears of an answer once. The
    // list does not own its handlers: they must leave it before they are destroyed.
    if (handler && std::ranges::find(handlers, handler) == handlers.end()) {
        handlers.push_back(handler);
    }
}

void CollectionRewardNetMsgManager::RemoveEventHandler(ICollectionRewardEventHandler* handler) {
    std::erase(handlers, handler);
}

void CollectionRewardNetMsgManager::SendReceiveSceneCardCollectionRewardRequest(
    const std::string& partId, const std::string& chapterId, std::int32_t collectNum,
    std::function<void(const Response&)> responseHandler) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    // The callback captures the response function but not `this`, and finds the manager through
    // the slot when the answer comes.
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Protocol::CollectionReceiveSceneCardRewardRequest, Response>(
        Protocol::CollectionReceiveSceneCardRewardRequest(partId, chapterId, collectNum),
        [responseHandler = std::move(responseHandler)](const Response& answer) {
            // The manager may have gone with the scene while the answer travelled.
            if (auto& manager = RewardSlot()) {
                // A handler may leave while it is told: tell a copy of the list.
                const std::vector<ICollectionRewardEventHandler*> told = manager->handlers;
                // The copy keeps the loop valid, and the search in the live list skips those who
                // left. With A, B and C registered, if A removes B while being told, C is told
                // next; a handler added meanwhile waits for the next answer.
                for (ICollectionRewardEventHandler* handler : told) {
                    if (std::ranges::find(manager->handlers, handler) != manager->handlers.end()) {
                        handler->OnGotSceneCardCollectionReward(answer.partId, answer.chapterId,
                                                                answer.collectNum);
                    }
                }
            }
            // Outside the manager test, so the caller gets its answer even when the manager is
            // gone.
            if (responseHandler) {
                responseHandler(answer);
            }
        });
}

CollectionRewardNetMsgManager& CollectionRewardNetMsgManager::Instance() {
    auto& instance = RewardSlot();
    if (!instance) {
        instance = std::make_unique<CollectionRewardNetMsgManager>();
    }
    // The reference is good until Destroy; a later call may give another manager with an empty
    // handler list.
    return *instance;
}

void CollectionRewardNetMsgManager::RemoveIfAlive(ICollectionRewardEventHandler* handler) {
    if (auto& manager = RewardSlot()) {
        manager->RemoveEventHandler(handler);
    }
}

void CollectionRewardNetMsgManager::Destroy() {
    RewardSlot().reset();
}

}  // namespace Zavel::Scenes::Collection
