// "gacha/list": the gachas on offer. Minimal until the gacha feature owns its lineup: none, so
// that the way into the gacha answers at all.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void GachaList(Call& call) {
    Put(call.response, "gachaList", Json::JsonValue(Json::JsonArray{}));
    Put(call.response, "itemMap", Object({}));
}

const RegisterHandler registered("gacha/list", Session::Needed, &GachaList);

}  // namespace
}  // namespace localserver
