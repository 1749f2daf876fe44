// "friend/info": the friend list and its limits; the local player has no friends.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/menu_answers.h"

namespace localserver {
namespace {

void FriendInfo(Call& call) {
    AnswerFromMenuFixture(call, "friendInfo");
}

const RegisterHandler registered("friend/info", Session::Needed, &FriendInfo);

}  // namespace
}  // namespace localserver
