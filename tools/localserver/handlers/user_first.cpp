// "user/first": a new device asks for its device id, which it then registers.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void UserFirst(Call& call) {
    Put(call.response, "deviceId", Text(call.players.IssueDeviceId()));
}

const RegisterHandler userFirstHandler("user/first", Session::NotNeeded, &UserFirst);

}  // namespace
}  // namespace localserver
