// "friend/info": the player's friends, the limit, when stamina may be sent again and how many
// requests wait for an answer.
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/handlers/menu_answers.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void FriendInfo(Call& call) {
    AnswerFromMenuFixture(call, "friendInfo");
    Friendships friendships(call.players.Storage());
    const std::int32_t self = call.player->userNo;
    Put(call.response, "friendList", FriendRows(call, friendships.Friends(self)));
    Put(call.response, "friendNumMax", Integer(static_cast<std::int64_t>(FriendNumMax(call))));
    Put(call.response, "nextDate", NextServerDayText(call.now));
    Put(call.response, "requestNum",
        Integer(static_cast<std::int64_t>(friendships.RequestsTo(self).size())));
}

const RegisterHandler friendInfoHandler("friend/info", Session::Needed, &FriendInfo);

}  // namespace
}  // namespace localserver
