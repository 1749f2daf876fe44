// "friend/search": players by the id their profile shows or by their nickname; both kinds of
// search send the text as `playerId`, so the server looks at both.
#include <string>

#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void FriendSearch(Call& call) {
    const std::optional<std::string> text = TextAt(call.body, "playerId");
    if (!text) {
        call.Fail("badRequest");
        return;
    }
    Friendships friendships(call.players.Storage());
    std::vector<std::int32_t> found =
        text->empty() ? std::vector<std::int32_t>{} : friendships.Find(*text, call.player->userNo);
    if (found.size() > kRecommendedUsers) {
        found.resize(kRecommendedUsers);
    }
    const bool isSelf =
        !text->empty() && (*text == call.player->customerId || *text == call.player->nickName);
    PutResponseCode(call, !found.empty() ? FriendResponseCode::success
                          : isSelf       ? FriendResponseCode::cannot_apply_myself
                                         : FriendResponseCode::user_not_found);
    Put(call.response, "userList", FriendRows(call, found));
}

const RegisterHandler friendSearchHandler("friend/search", Session::Needed, &FriendSearch);

}  // namespace
}  // namespace localserver
