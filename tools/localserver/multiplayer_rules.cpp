/*
 * Turns the parsed fixture into the settings each room starts from, refusing values a room could
 * not run on. The "room" object is required and checked first, because a limit in "rules" depends
 * on its sizes. "rules" and each key in it are optional, with the defaults of MultiplayerRules
 * standing in.
 */
#include "tools/localserver/multiplayer_rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

using Zavel::Common::Json::JsonConverter;

// Zero is accepted and makes the wait end at once; a negative value throws with the key's name, so
// the faulty entry can be found.
std::chrono::steady_clock::duration Seconds(const Json::JsonObject& rules, std::string_view key,
                                            std::chrono::steady_clock::duration fallback) {
    const std::optional<std::int64_t> seconds = IntegerAt(rules, key);
    if (!seconds) {
        return fallback;
    }
    if (*seconds < 0) {
        throw std::runtime_error("fixture unreadable: multiplayer_room.json: " + std::string(key));
    }
    return std::chrono::seconds(*seconds);
}

}  // namespace

MultiplayerSettings ReadMultiplayerSettings(const Json::JsonObject& fixture) {
    MultiplayerSettings settings;
    const Json::JsonObject* room = ObjectAt(fixture, "room");
    std::optional<MultiplayerSettings::Room> read;
    try {
        // The object is written back to text because the converter reads text. Without a "room",
        // read stays empty and the check below throws.
        read = room == nullptr
                   ? std::nullopt
                   : JsonConverter::FromJson<MultiplayerSettings::Room>(ToJsonText(Object(*room)));
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("fixture unreadable: multiplayer_room.json: ") +
                                 e.what());
    }
    // A room needs time to play and a big block that starts above zero and no larger than its
    // bursting size; equal sizes pass.
    if (!read || read->puzzleSecond <= 0 || read->bigFuboSize <= 0 ||
        read->bigFuboSizeMax < read->bigFuboSize) {
        throw std::runtime_error("fixture unreadable: multiplayer_room.json: room");
    }
    settings.room = std::move(*read);
    if (const Json::JsonObject* rules = ObjectAt(fixture, "rules")) {
        // A reference, so each line's fallback is the default already in the field.
        MultiplayerRules& r = settings.rules;
        r.smallRoomWait = Seconds(*rules, "smallRoomWaitSeconds", r.smallRoomWait);
        r.handshake = Seconds(*rules, "handshakeSeconds", r.handshake);
        r.dropoutGrace = Seconds(*rules, "dropoutGraceSeconds", r.dropoutGrace);
        r.closeAfterTimeUp = Seconds(*rules, "closeAfterTimeUpSeconds", r.closeAfterTimeUp);
        r.scorePerSecondMax = IntegerAt(*rules, "scorePerSecondMax").value_or(r.scorePerSecondMax);
        r.hitsPerReportMax = static_cast<std::int32_t>(
            IntegerAt(*rules, "hitsPerReportMax").value_or(r.hitsPerReportMax));
        r.supportSizeMax = static_cast<std::int32_t>(
            IntegerAt(*rules, "supportSizeMax").value_or(r.supportSizeMax));
        r.hitsPerSecondMax = static_cast<std::int32_t>(
            IntegerAt(*rules, "hitsPerSecondMax").value_or(r.hitsPerSecondMax));
        // A growth of nothing would let no burst count; the largest size bounds any growth.
        const std::int64_t growth =
            IntegerAt(*rules, "bigFuboGrowthPerHitMax").value_or(r.bigFuboGrowthPerHitMax);
        if (growth < 1) {
            throw std::runtime_error(
                "fixture unreadable: multiplayer_room.json: bigFuboGrowthPerHitMax");
        }
        // With a largest size of 100, a growth of 5000 is stored as 100, which also keeps the cast
        // within range.
        r.bigFuboGrowthPerHitMax = static_cast<std::int32_t>(
            std::min<std::int64_t>(growth, std::max(settings.room.bigFuboSizeMax, 1)));
    }
    return settings;
}

}  // namespace localserver
