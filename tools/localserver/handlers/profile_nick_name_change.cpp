// "profile/nickName/change": renames the player under the introduction's name rules; a refused
// name answers `success` false (with `containsNgWord` when an NG word is why) and keeps the old.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/name_rules.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void ProfileNickNameChange(Call& call) {
    const std::optional<std::string> name = TextAt(call.body, "nickName");
    if (!name) {
        call.Fail("badRequest");
        return;
    }
    const NickNameCheck check = CheckNickName(call.fixtures, *name);
    if (check.success) {
        call.player->nickName = *name;
    }
    Json::JsonObject result;
    Put(result, "success", Flag(check.success));
    Put(result, "containsNgWord", Flag(check.containsNgWord));
    Put(call.response, "changeResult", Object(std::move(result)));
}

const RegisterHandler profileNickNameChangeHandler("profile/nickName/change", Session::Needed,
                                                   &ProfileNickNameChange);

}  // namespace
}  // namespace localserver
