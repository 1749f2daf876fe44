// "friend/remove": ends a friendship, for both players at once.
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void FriendRemove(Call& call) {
    const std::optional<std::int32_t> userNo = RequestedUserNo(call);
    // RequestedUserNo has already failed the call as a bad request, so there is nothing left to
    // answer.
    if (!userNo) {
        return;
    }
    Friendships friendships(call.players.Storage());
    const bool removed = friendships.Unfriend(call.player->userNo, *userNo);
    // Removing someone who is no longer a friend is a normal answer, not a failed call: it gets
    // already_removed, and removedUserNo is sent in both cases.
    PutResponseCode(call,
                    removed ? FriendResponseCode::success : FriendResponseCode::already_removed);
    Put(call.response, "removedUserNo", Integer(*userNo));
}

const RegisterHandler friendRemoveHandler("friend/remove", Session::Needed, &FriendRemove);

}  // namespace
}  // namespace localserver
