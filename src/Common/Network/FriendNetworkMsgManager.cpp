/*
 * Wraps each friend action as one HTTP request and passes its outcome on. Apply, cancel, reply and
 * remove first check the response and tell the registered handlers through Notify, then run the
 * caller's handler, which gets the response whatever its code. Search and stamina sending raise no
 * event and pass the caller's handler straight on. The requests that notify hold the manager
 * through a Ref, because the answer may come after the manager is gone.
 */
#include "Common/Network/FriendNetworkMsgManager.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/FriendApplyRequest.h"
#include "Common/Network/Http/Protocol/FriendCancelRequestRequest.h"
#include "Common/Network/Http/Protocol/FriendRemoveRequest.h"
#include "Common/Network/Http/Protocol/FriendReplyBatchRequest.h"
#include "Common/Network/Http/Protocol/FriendReplyRequest.h"
#include "Common/Network/Http/Protocol/FriendSearchRequest.h"
#include "Common/Network/Http/Protocol/FriendSendStaminaRequest.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Network {

using namespace Http::Protocol;
using Data::FriendResponseCode;
using Http::HttpManager;

namespace {

// A part accepted counts as accepted.
bool Accepted(FriendResponseCode code, bool isAccept) {
    // isAccept is needed because a refusal that succeeds adds nobody. For example,
    // warn_accept_part_of_request with isAccept true gives true, while success with isAccept false
    // gives false.
    return isAccept && (code == FriendResponseCode::success ||
                        code == FriendResponseCode::warn_accept_part_of_request);
}

}  // namespace

FriendNetworkMsgManager* FriendNetworkMsgManager::Instance() {
    // Get gives null once the cached manager is gone, as after a scene change, and the lookup then
    // goes on to the scene.
    if (auto* alive = cached.Get()) {
        return alive;
    }
    if (auto* found = engine::SceneObject::FindFirstActive<FriendNetworkMsgManager>()) {
        cached = found;
        return found;
    }
    return engine::SceneObject::Create("FriendNetworkMsgManager")
        ->AddComponent<FriendNetworkMsgManager>();
}

void FriendNetworkMsgManager::AddEventHandler(IFriendEventHandler* handler) {
    // Stored as a bare pointer that is not owned: the handler must stay alive as long as this
    // manager can notify, since Notify calls it without a check.
    handlerList.push_back(handler);
}

void FriendNetworkMsgManager::Notify(const std::function<void(IFriendEventHandler&)>& tell) {
    // A handler may add another while it is told; only those present now hear this one.
    const auto handlers = handlerList;
    // With three handlers of which the first adds a fourth, the copy keeps this loop at three.
    // Looping over handlerList itself would break, as push_back can reallocate it under the
    // iterator.
    for (auto* handler : handlers) {
        tell(*handler);
    }
}

void FriendNetworkMsgManager::SendApplyRequest(std::int32_t userNo,
                                               ResponseHandler<FriendApplyResponse> handler) {
    // Captured in place of this, so that the callback can ask whether the manager still lives.
    engine::Ref<FriendNetworkMsgManager> self(this);
    HttpManager::SendRequest<FriendApplyRequest, FriendApplyResponse>(
        FriendApplyRequest(userNo),
        [self, handler = std::move(handler)](const FriendApplyResponse& response) {
            auto* manager = self.Get();
            // A success without userData names nobody to report, so the handlers are not told, yet
            // the caller's handler still runs.
            if (manager && response.responseCode == FriendResponseCode::success &&
                response.userData) {
                // Taken from the answer, not from the userNo that was asked for.
                const std::int32_t applied = response.userData->userNo;
                manager->Notify([applied](IFriendEventHandler& h) { h.OnApplyedFriend(applied); });
            }
            // The caller may pass an empty handler; calling an empty std::function would throw.
            if (handler) {
                handler(response);
            }
        });
}

void FriendNetworkMsgManager::SendCancelRequestRequest(
    std::int32_t userNo, ResponseHandler<FriendCancelRequestResponse> handler) {
    engine::Ref<FriendNetworkMsgManager> self(this);
    HttpManager::SendRequest<FriendCancelRequestRequest, FriendCancelRequestResponse>(
        FriendCancelRequestRequest(userNo),
        [self, handler = std::move(handler)](const FriendCancelRequestResponse& response) {
            auto* manager = self.Get();
            // Any code but success raises no event; the caller has to read the code in its own
            // handler to learn of a failure.
            if (manager && response.responseCode == FriendResponseCode::success) {
                const std::int32_t canceled = response.canceledUserNo;
                manager->Notify(
                    [canceled](IFriendEventHandler& h) { h.OnCanceledApply(canceled); });
            }
            if (handler) {
                handler(response);
            }
        });
}

void FriendNetworkMsgManager::SendReplyRequest(std::int32_t userNo, bool isAccept,
                                               ResponseHandler<FriendReplyResponse> handler) {
    engine::Ref<FriendNetworkMsgManager> self(this);
    HttpManager::SendRequest<FriendReplyRequest, FriendReplyResponse>(
        FriendReplyRequest(userNo, isAccept),
        [self, handler = std::move(handler)](const FriendReplyResponse& response) {
            auto* manager = self.Get();
            // Judged by the isAccept of the answer, not by the argument that was sent.
            if (manager && Accepted(response.responseCode, response.isAccept)) {
                manager->Notify([](IFriendEventHandler& h) { h.OnAddedFriend(); });
            }
            if (handler) {
                handler(response);
            }
        });
}

void FriendNetworkMsgManager::SendReplyBatchRequest(
    std::vector<std::int32_t> userNoList, bool isAccept, bool isIgnoreWarning,
    ResponseHandler<FriendReplyBatchResponse> handler) {
    engine::Ref<FriendNetworkMsgManager> self(this);
    HttpManager::SendRequest<FriendReplyBatchRequest, FriendReplyBatchResponse>(
        FriendReplyBatchRequest(std::move(userNoList), isAccept, isIgnoreWarning),
        [self, handler = std::move(handler)](const FriendReplyBatchResponse& response) {
            auto* manager = self.Get();
            if (manager && Accepted(response.responseCode, response.isAccept)) {
                // Told once for the whole batch, even when only part of it was accepted. The event
                // carries no user numbers, so a handler cannot learn from it who was added.
                manager->Notify([](IFriendEventHandler& h) { h.OnAddedFriend(); });
            }
            if (handler) {
                handler(response);
            }
        });
}

void FriendNetworkMsgManager::SendRemoveFriendRequest(
    std::int32_t userNo, ResponseHandler<FriendRemoveResponse> handler) {
    engine::Ref<FriendNetworkMsgManager> self(this);
    HttpManager::SendRequest<FriendRemoveRequest, FriendRemoveResponse>(
        FriendRemoveRequest(userNo),
        [self, handler = std::move(handler)](const FriendRemoveResponse& response) {
            auto* manager = self.Get();
            // The manager is tested first, so a dead one skips the event but not the caller's
            // handler below.
            if (manager && response.responseCode == FriendResponseCode::success) {
                const std::int32_t removed = response.removedUserNo;
                manager->Notify([removed](IFriendEventHandler& h) { h.OnRemovedFriend(removed); });
            }
            if (handler) {
                handler(response);
            }
        });
}

void FriendNetworkMsgManager::SendSearchRequest(const std::string& playerId,
                                                ResponseHandler<FriendSearchResponse> handler) {
    // No event depends on this answer, so the handler is passed on unwrapped and nothing here
    // refers to the manager.
    HttpManager::SendRequest<FriendSearchRequest, FriendSearchResponse>(
        FriendSearchRequest(playerId), std::move(handler));
}

void FriendNetworkMsgManager::SendSendStaminaRequest(
    std::int32_t userNo, ResponseHandler<FriendSendStaminaResponse> handler) {
    HttpManager::SendRequest<FriendSendStaminaRequest, FriendSendStaminaResponse>(
        FriendSendStaminaRequest(userNo), std::move(handler));
}

}  // namespace Zavel::Common::Network
