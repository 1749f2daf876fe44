// "friend/apply": asks another player to be friends, within both players' limits.
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

FriendResponseCode Apply(Call& call, Friendships& friendships, const Player* target) {
    const std::int32_t self = call.player->userNo;
    if (target == nullptr) {
        return FriendResponseCode::user_not_found;
    }
    if (target->userNo == self) {
        return FriendResponseCode::cannot_apply_myself;
    }
    if (friendships.AreFriends(self, target->userNo)) {
        return FriendResponseCode::already_friend;
    }
    // A request either way is one waiting for an answer.
    if (friendships.IsRequested(self, target->userNo) ||
        friendships.IsRequested(target->userNo, self)) {
        return FriendResponseCode::already_requested;
    }
    const std::size_t max = FriendNumMax(call);
    if (friendships.Friends(self).size() >= max) {
        return FriendResponseCode::friend_num_max_over;
    }
    if (friendships.Friends(target->userNo).size() >= max) {
        return FriendResponseCode::target_friend_num_over;
    }
    if (friendships.RequestsFrom(self).size() >= kFriendRequestsMax) {
        return FriendResponseCode::friend_request_num_over;
    }
    friendships.Request(self, target->userNo);
    return FriendResponseCode::success;
}

void FriendApply(Call& call) {
    const std::optional<std::int32_t> userNo = RequestedUserNo(call);
    if (!userNo) {
        return;
    }
    Friendships friendships(call.players.Storage());
    const Player* target = call.players.ByUserNo(*userNo);
    const FriendResponseCode code = Apply(call, friendships, target);
    PutResponseCode(call, code);
    Put(call.response, "userData",
        code == FriendResponseCode::success ? FriendRow(call, *target) : Null());
}

const RegisterHandler registered("friend/apply", Session::Needed, &FriendApply);

}  // namespace
}  // namespace localserver
