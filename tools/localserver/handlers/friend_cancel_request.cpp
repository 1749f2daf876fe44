// "friend/cancelRequest": withdraws a request the player sent.
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// Withdraws first and looks at the friendship only if that fails, to tell an accepted request from
// one that is no longer there.
void FriendCancelRequest(Call& call) {
    const std::optional<std::int32_t> userNo = RequestedUserNo(call);
    if (!userNo) {
        return;
    }
    Friendships friendships(call.players.Storage());
    // The order of the two numbers matters: the sender comes first, so this names the player's own
    // request and not one from the other side.
    const std::int32_t self = call.player->userNo;
    FriendResponseCode code = FriendResponseCode::success;
    if (!friendships.Withdraw(self, *userNo)) {
        // Too late: accepted meanwhile, or refused (or never sent).
        code = friendships.AreFriends(self, *userNo) ? FriendResponseCode::already_registered
                                                     : FriendResponseCode::request_canceled;
    }
    PutResponseCode(call, code);
    // The number is echoed with a failure code too.
    Put(call.response, "canceledUserNo", Integer(*userNo));
}

const RegisterHandler friendCancelRequestHandler("friend/cancelRequest", Session::Needed,
                                                 &FriendCancelRequest);

}  // namespace
}  // namespace localserver
