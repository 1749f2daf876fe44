// "support/list": the supports offered for a deck's chara card, from support.json's rotations.
// A first fetch answers the player's current rotation; a reload (`isNew`) moves the player on to
// the next one, so the list and its stamp change, and round to the first after the last.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/support_rotation.h"

namespace localserver {
namespace {

void SupportList(Call& call) {
    const auto charaCardId = TextAt(call.body, "charaCardId");
    const Json::JsonValue* isNewValue = call.body.Find("isNew");
    const bool* isNew = isNewValue ? isNewValue->As<bool>() : nullptr;
    if (!charaCardId || charaCardId->empty() || isNew == nullptr ||
        CurrentSupportRotation(*call.player, call.fixtures) == nullptr) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    if (*isNew) {
        AdvanceSupportRotation(player, call.fixtures);
    }
    const Json::JsonObject* answer = CurrentSupportRotation(player, call.fixtures);
    if (answer == nullptr) {
        call.Fail("badRequest");
        return;
    }
    call.response = *answer;
}

const RegisterHandler supportListHandler("support/list", Session::Needed, &SupportList);

}  // namespace
}  // namespace localserver
