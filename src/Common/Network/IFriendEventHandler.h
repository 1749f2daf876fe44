#pragma once

#include <cstdint>

namespace Zavel::Common::Network {

// Told of each friend action that succeeded, so the other tabs of the friend
// scene stay true without asking the server again.
class IFriendEventHandler {
public:
    virtual ~IFriendEventHandler() = default;
    virtual void OnAddedFriend() = 0;
    virtual void OnRemovedFriend(std::int32_t userNo) = 0;
    virtual void OnApplyedFriend(std::int32_t userNo) = 0;
    virtual void OnCanceledApply(std::int32_t userNo) = 0;
};

}  // namespace Zavel::Common::Network
