// "friend/apply": asks another player to be friends, within both players' limits. A player of
// the support fixtures can be asked too: the request waits, as they never answer, until it is
// withdrawn.
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/handlers/support_rotation.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The checks run in turn and the first that fails gives the code. The request is stored only after
// the last one, so a refusal leaves the friendships as they were.
FriendResponseCode Apply(Call& call, Friendships& friendships, std::int32_t target) {
    const std::int32_t self = call.player->userNo;
    if (target == self) {
        return FriendResponseCode::cannot_apply_myself;
    }
    if (friendships.AreFriends(self, target)) {
        return FriendResponseCode::already_friend;
    }
    // A request either way is one waiting for an answer.
    if (friendships.IsRequested(self, target) || friendships.IsRequested(target, self)) {
        return FriendResponseCode::already_requested;
    }
    // One limit serves both players, and reaching it is already too many: with a limit of 50, a
    // player with 49 friends passes and one with 50 is refused.
    const std::size_t max = FriendNumMax(call);
    if (friendships.Friends(self).size() >= max) {
        return FriendResponseCode::friend_num_max_over;
    }
    if (friendships.Friends(target).size() >= max) {
        return FriendResponseCode::target_friend_num_over;
    }
    // Only requests the player has sent count here; those waiting for the player's own answer do
    // not.
    if (friendships.RequestsFrom(self).size() >= kFriendRequestsMax) {
        return FriendResponseCode::friend_request_num_over;
    }
    friendships.Request(self, target);
    return FriendResponseCode::success;
}

// Gives a support fixture the shape of a friend row under the row's own keys: `nickName` becomes
// `nicknameText`, `score` becomes `highScore`. A missing level reads as 1, and the last play is
// null.
Json::JsonValue FixtureRow(const Json::JsonObject& support) {
    Json::JsonObject row;
    Put(row, "userNo", Integer(IntegerAt(support, "userNo").value_or(0)));
    Put(row, "level", Integer(IntegerAt(support, "level").value_or(1)));
    Put(row, "nicknameText", Text(TextAt(support, "nickName").value_or("")));
    Put(row, "profileIconId", Text(TextAt(support, "profileIconId").value_or("")));
    Put(row, "profileTitleId", Text(""));
    Put(row, "supportCharaCardId", Text(TextAt(support, "charaCardId").value_or("")));
    Put(row, "highScore", Integer(IntegerAt(support, "score").value_or(0)));
    Put(row, "lastPlayDt", Null());
    Put(row, "isSentStamina", Flag(false));
    return Object(std::move(row));
}

void FriendApply(Call& call) {
    const std::optional<std::int32_t> userNo = RequestedUserNo(call);
    if (!userNo) {
        return;
    }
    Friendships friendships(call.players.Storage());
    // A stored player comes first; the fixtures are searched only when no player has this number.
    const Player* target = call.players.ByUserNo(*userNo);
    const Json::JsonObject* fixture =
        target == nullptr ? SupportFixturePlayer(call.fixtures, *userNo) : nullptr;
    // An unknown number is settled before Apply runs, so no request is stored for it.
    const FriendResponseCode code = target == nullptr && fixture == nullptr
                                        ? FriendResponseCode::user_not_found
                                        : Apply(call, friendships, *userNo);
    PutResponseCode(call, code);
    Json::JsonValue row = Null();
    if (code == FriendResponseCode::success) {
        // Success means Apply ran, which needs a player or a fixture, so the fixture is set
        // whenever the target is null.
        row = target != nullptr ? FriendRow(call, *target) : FixtureRow(*fixture);
    }
    Put(call.response, "userData", std::move(row));
}

const RegisterHandler friendApplyHandler("friend/apply", Session::Needed, &FriendApply);

}  // namespace
}  // namespace localserver
