#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/FriendApplyResponse.h"
#include "Common/Network/Http/Protocol/FriendCancelRequestResponse.h"
#include "Common/Network/Http/Protocol/FriendRemoveResponse.h"
#include "Common/Network/Http/Protocol/FriendReplyBatchResponse.h"
#include "Common/Network/Http/Protocol/FriendReplyResponse.h"
#include "Common/Network/Http/Protocol/FriendSearchResponse.h"
#include "Common/Network/Http/Protocol/FriendSendStaminaResponse.h"
#include "Common/Network/IFriendEventHandler.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network {

// Sends the friend actions and tells every handler what succeeded before the
// caller's own answer handler runs. Lives and dies with its scene, handlers
// included. Main thread only.
class FriendNetworkMsgManager : public engine::Component {
public:
    template <class TRes>
    using ResponseHandler = std::function<void(const TRes&)>;

    // The cached manager while it lives, else the scene's, else a new one
    // (left uncached: the next call finds it in the scene).
    static FriendNetworkMsgManager* Instance();

    // The same handler added twice is told twice; there is no removal.
    void AddEventHandler(IFriendEventHandler* handler);

    void SendApplyRequest(std::int32_t userNo,
                          ResponseHandler<Http::Protocol::FriendApplyResponse> handler);
    void SendCancelRequestRequest(
        std::int32_t userNo, ResponseHandler<Http::Protocol::FriendCancelRequestResponse> handler);
    void SendReplyRequest(std::int32_t userNo, bool isAccept,
                          ResponseHandler<Http::Protocol::FriendReplyResponse> handler);
    void SendReplyBatchRequest(std::vector<std::int32_t> userNoList, bool isAccept,
                               bool isIgnoreWarning,
                               ResponseHandler<Http::Protocol::FriendReplyBatchResponse> handler);
    void SendRemoveFriendRequest(std::int32_t userNo,
                                 ResponseHandler<Http::Protocol::FriendRemoveResponse> handler);
    void SendSearchRequest(const std::string& playerId,
                           ResponseHandler<Http::Protocol::FriendSearchResponse> handler);
    void SendSendStaminaRequest(std::int32_t userNo,
                                ResponseHandler<Http::Protocol::FriendSendStaminaResponse> handler);

private:
    // Handlers are told only while this manager lives: an answer that lands
    // after its scene ended still reaches the caller's handler.
    void Notify(const std::function<void(IFriendEventHandler&)>& tell);

    std::vector<IFriendEventHandler*> handlerList;
    static inline engine::Ref<FriendNetworkMsgManager> cached;
};

}  // namespace Zavel::Common::Network
