/*
 * Copies badge counts that arrive as text into integer fields. Update walks a fixed table pairing
 * badge kinds with fields and looks each kind up in the map. ParseCount turns the text into a
 * number; if it cannot, ReportBadCount sends a report and the field is left alone.
 */
#include "Common/User/Data/BadgeData.h"

#include <limits>

#include "Common/Error/ServerLog.h"
#include "Common/Json/JsonNumber.h"

namespace Zavel::Common::User::Data {
namespace {

std::optional<std::int32_t> ParseCount(std::string_view text) {
    // Blanks are trimmed at the ends only: " 12" followed by a tab becomes "12", while the space
    // inside "1 2" still reaches the parser.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    auto value = Json::ParseJsonInteger(text);
    // The range is checked before the cast, which would otherwise change a value such as
    // 2147483648 instead of refusing it.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

// The server's value would otherwise end the app; the report goes where an
// unhandled error would have gone, once per kind and text for the run.
void ReportBadCount(BadgeData::BadgeType type, const std::string& text) {
    Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException,
                                "badge count is not a number, kept the old one: kind=" +
                                    std::string(Json::EnumToName(type).value_or("?")) +
                                    " text=" + text,
                                Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace

void BadgeData::Update(const Json::OrderedMap<BadgeType, std::string>& badgeMap) {
    // The rows point into this object, so the table is built anew on each call. A kind without a
    // row here is ignored even when the map holds it.
    const std::pair<BadgeType, std::int32_t*> counts[] = {
        {BadgeType::profile, &profile_},         {BadgeType::presentbox, &presentbox_},
        {BadgeType::information, &information_}, {BadgeType::mission, &mission_},
        {BadgeType::friend_, &friendCount},      {BadgeType::collection, &collection_}};
    for (const auto& [type, count] : counts) {
        const std::string* text = badgeMap.Find(type);
        if (!text) {
            continue;
        }
        if (auto value = ParseCount(*text)) {
            *count = *value;
        } else {
            ReportBadCount(type, *text);
        }
    }
}

}  // namespace Zavel::Common::User::Data
