/*
 * Converts the "gacha" object in a player's belongings to a GachaState and back, and turns a clock
 * time into a day number. ReadGachaState returns a detached copy, so changes last only once
 * WriteGachaState stores them. The write builds a new object from the state's fields, so start
 * from a state that was read.
 */
#include "tools/localserver/handlers/gacha_state.h"

#include <utility>

#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

std::map<std::string, std::int64_t> ReadCounts(const Json::JsonObject* object) {
    std::map<std::string, std::int64_t> counts;
    if (object == nullptr) {
        return counts;
    }
    for (const auto& [key, value] : object->members) {
        // A value that is not an integer is skipped, leaving its key absent rather than zero.
        if (const auto* count = value.As<std::int64_t>()) {
            counts[key] = *count;
        }
    }
    return counts;
}

Json::JsonValue WriteCounts(const std::map<std::string, std::int64_t>& counts) {
    Json::JsonObject object;
    for (const auto& [key, count] : counts) {
        Put(object, key, Integer(count));
    }
    return Object(std::move(object));
}

}  // namespace

GachaState ReadGachaState(const Player& player, const Fixtures& fixtures) {
    GachaState state;
    const Json::JsonObject* stored = ObjectAt(player.belongings, "gacha");
    // Start items are given only while nothing is stored; once a state is written, an empty item
    // list stays empty.
    if (stored == nullptr) {
        state.items = ReadCounts(ObjectAt(fixtures.gacha, "startItems"));
        return state;
    }
    state.secret = TextAt(*stored, "secret").value_or("");
    state.drawCount = IntegerAt(*stored, "drawCount").value_or(0);
    state.items = ReadCounts(ObjectAt(*stored, "items"));
    state.dailyDay = ReadCounts(ObjectAt(*stored, "dailyDay"));
    state.ticketProgress = ReadCounts(ObjectAt(*stored, "ticketProgress"));
    return state;
}

void WriteGachaState(Player& player, const GachaState& state) {
    Json::JsonObject object;
    Put(object, "secret", Text(state.secret));
    Put(object, "drawCount", Integer(state.drawCount));
    Put(object, "items", WriteCounts(state.items));
    Put(object, "dailyDay", WriteCounts(state.dailyDay));
    Put(object, "ticketProgress", WriteCounts(state.ticketProgress));
    Put(player.belongings, "gacha", Object(std::move(object)));
}

std::int64_t ServerDay(const Fixtures& fixtures, std::int64_t nowMs) {
    constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
    const std::int64_t offsetMs =
        IntegerAt(fixtures.gacha, "serverDayOffsetMinutes").value_or(0) * 60 * 1000;
    const std::int64_t local = nowMs + offsetMs;
    // Integer division rounds towards zero, so negative times are shifted to round down: -1 ms
    // gives day -1, not 0.
    return local >= 0 ? local / kDayMs : (local - kDayMs + 1) / kDayMs;
}

}  // namespace localserver
