// "support/list": the supports offered for a deck's chara card, from support.json's rotations.
// A first fetch answers the player's current rotation; a reload (`isNew`) moves the player on to
// the next one, so the list and its stamp change, and round to the first after the last.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

constexpr const char* kRotationKey = "supportRotation";

void SupportList(Call& call) {
    const auto charaCardId = TextAt(call.body, "charaCardId");
    const Json::JsonValue* isNewValue = call.body.Find("isNew");
    const bool* isNew = isNewValue ? isNewValue->As<bool>() : nullptr;
    const Json::JsonArray* rotations = ArrayAt(call.fixtures.support, "rotations");
    if (!charaCardId || charaCardId->empty() || isNew == nullptr || rotations == nullptr ||
        rotations->empty()) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    const auto count = static_cast<std::int64_t>(rotations->size());
    std::int64_t rotation = IntegerAt(player.belongings, kRotationKey).value_or(0) % count;
    if (*isNew) {
        rotation = (rotation + 1) % count;
        Put(player.belongings, kRotationKey, Integer(rotation));
    }
    const Json::JsonObject* answer =
        (*rotations)[static_cast<std::size_t>(rotation)].As<Json::JsonObject>();
    if (answer == nullptr) {
        call.Fail("badRequest");
        return;
    }
    call.response = *answer;
}

const RegisterHandler registered("support/list", Session::Needed, &SupportList);

}  // namespace
}  // namespace localserver
