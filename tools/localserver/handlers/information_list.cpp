// "information/list": the notices of area_map.json's `information`, in the fixture's order, as
// far as the server's clock has published them: a notice still to come is not listed.
#include <optional>
#include <string>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

using Zavel::Common::Utility::DateTime;

bool IsPublished(const Json::JsonObject& notice, std::int64_t now) {
    const std::optional<std::string> text = TextAt(notice, "publishDt");
    const std::optional<DateTime> publish = text ? DateTime::Parse(*text) : std::nullopt;
    return publish && publish->UnixMilliseconds() <= now;
}

void InformationList(Call& call) {
    Json::JsonArray list;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(call.fixtures.areaMap, "information"))) {
        const Json::JsonObject* notice = value.As<Json::JsonObject>();
        if (notice != nullptr && IsPublished(*notice, call.now)) {
            list.push_back(value);
        }
    }
    Put(call.response, "informationList", Json::JsonValue(std::move(list)));
}

const RegisterHandler informationListHandler("information/list", Session::Needed, &InformationList);

}  // namespace
}  // namespace localserver
