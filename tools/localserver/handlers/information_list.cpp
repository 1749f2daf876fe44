// "information/list": the notices of area_map.json's `information`, in the fixture's order, as
// far as the server's clock has published them: a notice still to come is not listed.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/information_notices.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void InformationList(Call& call) {
    Json::JsonArray list;
    for (const Json::JsonObject* notice : PublishedNotices(call)) {
        list.push_back(Object(*notice));
    }
    Put(call.response, "informationList", Json::JsonValue(std::move(list)));
}

const RegisterHandler informationListHandler("information/list", Session::Needed, &InformationList);

}  // namespace
}  // namespace localserver
