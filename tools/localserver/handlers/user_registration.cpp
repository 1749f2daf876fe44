// "user/registration": makes the player of a device id that "user/first" handed out.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void UserRegistration(Call& call) {
    Player* player = call.players.Register(TextAt(call.body, "deviceId").value_or(""));
    if (player == nullptr) {
        call.Fail("badRequest");
        return;
    }
    player->token = RandomHex(16);
    call.player = player;
    call.tokenIssued = true;
    Put(call.response, "token", Text(player->token));
}

const RegisterHandler userRegistrationHandler("user/registration", Session::NotNeeded,
                                              &UserRegistration);

}  // namespace
}  // namespace localserver
