// "friend/sendStamina": a heart for a friend's present box, once per friend and server day.
#include <string>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/mission_store.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

Json::JsonObject StaminaItem() {
    Json::JsonObject item;
    Put(item, "itemType", Text("heart"));
    Put(item, "itemId", Text("heart"));
    Put(item, "qty", Integer(1));
    Put(item, "name", Text("item_name_heart"));
    Put(item, "description", Text("item_desc_heart"));
    Put(item, "orderNum", Integer(3));
    Put(item, "iconParam", Text("heart"));
    return item;
}

// All checks come before the first change, so a refused call grants, records and counts nothing.
void FriendSendStamina(Call& call) {
    const std::optional<std::int32_t> userNo = RequestedUserNo(call);
    if (!userNo) {
        return;
    }
    Friendships friendships(call.players.Storage());
    const std::int32_t self = call.player->userNo;
    // Taken once, so that the check and the recorded gift use the same day.
    const std::int64_t today = ServerDay(call.now);
    // Put before the checks so that the refusals name the player too.
    Put(call.response, "userNo", Integer(*userNo));
    Player* friendPlayer = call.players.ByUserNo(*userNo);
    // The null test also covers GrantPresent below, which gets the dereferenced player.
    if (friendPlayer == nullptr || !friendships.AreFriends(self, *userNo)) {
        PutResponseCode(call, FriendResponseCode::user_is_not_friend);
        return;
    }
    // Compares server days, not elapsed time: a heart sent at 23:59 in Japan may be followed by
    // another at 00:00. Without an earlier gift the optional is empty and the check passes.
    if (friendships.LastGiftDay(self, *userNo) == today) {
        PutResponseCode(call, FriendResponseCode::cannot_send_stamina_today);
        return;
    }
    const Json::JsonObject item = StaminaItem();
    GrantPresent(*friendPlayer, item, "G_present_reason_friend_stamina", call.now);
    // This record is what refuses a second heart today and sets isSentStamina in the friend's row.
    // The present goes to the friend, while the count below goes to the sender.
    friendships.RecordGift(self, *userNo, today);
    CountStaminaSent(*call.player, call.now);
    PutResponseCode(call, FriendResponseCode::success);
    Put(call.response, "presentItemData", Object(item));
    Put(call.response, "lastSentStaminaTime",
        Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(call.now).ToIsoString()));
}

const RegisterHandler friendSendStaminaHandler("friend/sendStamina", Session::Needed,
                                               &FriendSendStamina);

}  // namespace
}  // namespace localserver
