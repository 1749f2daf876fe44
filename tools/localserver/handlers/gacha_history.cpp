// "gacha/history": one page of the caller's draws, newest first, from the "gachaHistory"
// fixture of menu.json: `count` draws cycling through `items`, one every `minutesApart`
// minutes back from `newestAt`. A page past the end is empty.
#include <algorithm>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The most a page may ask for.
constexpr std::int64_t kLimitMax = 50;

void GachaHistory(Call& call) {
    const auto offset = IntegerAt(call.body, "offset");
    const auto limit = IntegerAt(call.body, "limit");
    if (!offset || !limit || *offset < 0 || *limit < 1 || *limit > kLimitMax) {
        call.Fail("badRequest");
        return;
    }
    Json::JsonArray page;
    const Json::JsonObject* history = ObjectAt(call.fixtures.menu, "gachaHistory");
    const Json::JsonValue* found = history ? history->Find("items") : nullptr;
    const Json::JsonArray* items = found ? found->As<Json::JsonArray>() : nullptr;
    if (history && items && !items->empty()) {
        const std::int64_t count = IntegerAt(*history, "count").value_or(0);
        const std::int64_t apart = IntegerAt(*history, "minutesApart").value_or(1);
        const auto newest = Zavel::Common::Utility::DateTime::Parse(
            TextAt(*history, "newestAt").value_or("2026-01-01T00:00:00.000Z"));
        const std::int64_t newestMs = newest ? newest->UnixMilliseconds() : 0;
        const Json::JsonArray& list = *items;
        for (std::int64_t i = *offset; i < std::min(count, *offset + *limit); ++i) {
            const Json::JsonObject* record =
                list[static_cast<std::size_t>(i) % list.size()].As<Json::JsonObject>();
            Json::JsonObject entry = record ? *record : Json::JsonObject{};
            const auto at = Zavel::Common::Utility::DateTime::FromUnixMilliseconds(
                newestMs - i * apart * 60000);
            Put(entry, "registdt", Text(at.ToIsoString()));
            page.push_back(Object(std::move(entry)));
        }
    }
    Put(call.response, "historyList", Json::JsonValue(std::move(page)));
}

const RegisterHandler registered("gacha/history", Session::Needed, &GachaHistory);

}  // namespace
}  // namespace localserver
