/*
 * Filters the area map's notices by the server's clock and, for popups, also by what the player
 * has already seen. PublishedNotices is the shared first step, and TakePopupNotices narrows its
 * list and updates the record of shown ids. The listed pointers refer to the fixture's own
 * objects, so both callers copy a notice when they put it into an answer.
 */
#include "tools/localserver/handlers/information_notices.h"

#include <optional>
#include <string>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/player.h"

namespace localserver {
namespace {

using Zavel::Common::Utility::DateTime;

constexpr const char* kPoppedNoticesKey = "popupNoticesShown";

// A missing or unreadable publishDt counts as not published. A notice dated exactly now is already
// out.
bool IsPublishedAt(const Json::JsonObject& notice, std::int64_t now) {
    const std::optional<std::string> text = TextAt(notice, "publishDt");
    const std::optional<DateTime> publish = text ? DateTime::Parse(*text) : std::nullopt;
    return publish && publish->UnixMilliseconds() <= now;
}

bool IsPopup(const Json::JsonObject& notice) {
    const Json::JsonValue* value = notice.Find("isPopup");
    return value != nullptr && value->As<bool>() != nullptr && *value->As<bool>();
}

}  // namespace

std::vector<const Json::JsonObject*> PublishedNotices(const Call& call) {
    std::vector<const Json::JsonObject*> notices;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(call.fixtures.areaMap, "information"))) {
        const Json::JsonObject* notice = value.As<Json::JsonObject>();
        if (notice != nullptr && IsPublishedAt(*notice, call.now)) {
            notices.push_back(notice);
        }
    }
    return notices;
}

Json::JsonArray TakePopupNotices(Call& call) {
    Player& player = *call.player;
    Json::JsonObject shown = ObjectAt(player.belongings, kPoppedNoticesKey)
                                 ? *ObjectAt(player.belongings, kPoppedNoticesKey)
                                 : Json::JsonObject{};
    Json::JsonArray popups;
    for (const Json::JsonObject* notice : PublishedNotices(call)) {
        const std::string id = TextAt(*notice, "informationId").value_or("");
        // A notice without an id could not be remembered and would open on every arrival, so it is
        // passed over. As ids are recorded inside the loop, a second notice with the same id is
        // skipped too.
        if (!IsPopup(*notice) || id.empty() || shown.Find(id) != nullptr) {
            continue;
        }
        Put(shown, id, Flag(true));
        popups.push_back(Object(*notice));
    }
    Put(player.belongings, kPoppedNoticesKey, Object(std::move(shown)));
    return popups;
}

}  // namespace localserver
