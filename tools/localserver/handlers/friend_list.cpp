// "friend/list", "friend/requestedList", "friend/requestingList" and
// "friend/recommendedUserList": the players of one panel, from the stored relations.
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// FriendRows leaves out numbers of players that no longer resolve, so the list can be shorter than
// the friend count that is measured against friendNumMax. The nextDate is the coming midnight of
// the server day, the moment from which the isSentStamina flags in these rows stop being true.
void FriendList(Call& call) {
    Friendships friendships(call.players.Storage());
    Put(call.response, "friendList", FriendRows(call, friendships.Friends(call.player->userNo)));
    Put(call.response, "friendNumMax", Integer(static_cast<std::int64_t>(FriendNumMax(call))));
    Put(call.response, "nextDate", NextServerDayText(call.now));
}

void RequestedList(Call& call) {
    Friendships friendships(call.players.Storage());
    Put(call.response, "requestedList",
        FriendRows(call, friendships.RequestsTo(call.player->userNo)));
}

void RequestingList(Call& call) {
    Friendships friendships(call.players.Storage());
    Put(call.response, "requestingList",
        FriendRows(call, friendships.RequestsFrom(call.player->userNo)));
}

void RecommendedUserList(Call& call) {
    Friendships friendships(call.players.Storage());
    // The limit of 10 is applied to the numbers, before FriendRows looks the players up, so a
    // number it can't resolve shortens the answer and is not replaced.
    Put(call.response, "userList",
        FriendRows(call, friendships.Strangers(call.player->userNo, kRecommendedUsers)));
}

// The handlers read call.player without a null check, so they depend on being registered with
// Session::Needed.
const RegisterHandler list("friend/list", Session::Needed, &FriendList);
const RegisterHandler requested("friend/requestedList", Session::Needed, &RequestedList);
const RegisterHandler requesting("friend/requestingList", Session::Needed, &RequestingList);
const RegisterHandler recommended("friend/recommendedUserList", Session::Needed,
                                  &RecommendedUserList);

}  // namespace
}  // namespace localserver
