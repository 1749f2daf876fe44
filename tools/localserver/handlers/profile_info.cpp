// "profile/info": a player's profile. The local server knows one player per device, so only
// the caller's own number is answered; the name and level are the player's.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/menu_answers.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void ProfileInfo(Call& call) {
    if (IntegerAt(call.body, "userNo") != call.player->userNo) {
        call.Fail("badRequest");
        return;
    }
    AnswerFromMenuFixture(call, "profileInfo");
    Json::JsonObject profile;
    if (const Json::JsonObject* fixed = ObjectAt(call.response, "profileData")) {
        profile = *fixed;
    }
    Put(profile, "level", Integer(call.player->level));
    Put(profile, "nickname", Text(call.player->nickName));
    Put(call.response, "profileData", Object(std::move(profile)));
}

const RegisterHandler registered("profile/info", Session::Needed, &ProfileInfo);

}  // namespace
}  // namespace localserver
