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

std::vector<std::string> ReadTexts(const Json::JsonObject& object, std::string_view key) {
    std::vector<std::string> texts;
    const Json::JsonArray* list = ArrayAt(object, key);
    if (list == nullptr) {
        return texts;
    }
    for (const Json::JsonValue& value : *list) {
        const std::string* text = value.As<std::string>();
        texts.push_back(text ? *text : std::string());
    }
    return texts;
}

Json::JsonValue WriteTexts(const std::vector<std::string>& texts) {
    Json::JsonArray list;
    for (const std::string& text : texts) {
        list.push_back(Text(text));
    }
    return Json::JsonValue(std::move(list));
}

GachaDrawRecord ReadRecord(const Json::JsonObject& object) {
    GachaDrawRecord record;
    record.drawNo = IntegerAt(object, "drawNo").value_or(0);
    record.gachaId = TextAt(object, "gachaId").value_or("");
    record.paymentType = TextAt(object, "paymentType").value_or("");
    record.amount = IntegerAt(object, "amount").value_or(0);
    record.seed = TextAt(object, "seed").value_or("");
    record.tableVersion = IntegerAt(object, "tableVersion").value_or(0);
    record.fixedRareMin = IntegerAt(object, "fixedRareMin").value_or(0);
    record.cards = ReadTexts(object, "cards");
    record.convertedTo = ReadTexts(object, "convertedTo");
    record.at = IntegerAt(object, "at").value_or(0);
    return record;
}

Json::JsonValue WriteRecord(const GachaDrawRecord& record) {
    Json::JsonObject object;
    Put(object, "drawNo", Integer(record.drawNo));
    Put(object, "gachaId", Text(record.gachaId));
    Put(object, "paymentType", Text(record.paymentType));
    Put(object, "amount", Integer(record.amount));
    Put(object, "seed", Text(record.seed));
    Put(object, "tableVersion", Integer(record.tableVersion));
    Put(object, "fixedRareMin", Integer(record.fixedRareMin));
    Put(object, "cards", WriteTexts(record.cards));
    Put(object, "convertedTo", WriteTexts(record.convertedTo));
    Put(object, "at", Integer(record.at));
    return Object(std::move(object));
}

}  // namespace

GachaState ReadGachaState(const Player& player, const Fixtures& fixtures) {
    GachaState state;
    const Json::JsonObject* stored = ObjectAt(player.belongings, "gacha");
    if (stored == nullptr) {
        state.items = ReadCounts(ObjectAt(fixtures.gacha, "startItems"));
        return state;
    }
    state.secret = TextAt(*stored, "secret").value_or("");
    state.drawCount = IntegerAt(*stored, "drawCount").value_or(0);
    state.items = ReadCounts(ObjectAt(*stored, "items"));
    state.dailyDay = ReadCounts(ObjectAt(*stored, "dailyDay"));
    state.ticketProgress = ReadCounts(ObjectAt(*stored, "ticketProgress"));
    if (const Json::JsonArray* log = ArrayAt(*stored, "log")) {
        for (const Json::JsonValue& value : *log) {
            if (const Json::JsonObject* record = value.As<Json::JsonObject>()) {
                state.log.push_back(ReadRecord(*record));
            }
        }
    }
    return state;
}

void WriteGachaState(Player& player, const GachaState& state) {
    Json::JsonObject object;
    Put(object, "secret", Text(state.secret));
    Put(object, "drawCount", Integer(state.drawCount));
    Put(object, "items", WriteCounts(state.items));
    Put(object, "dailyDay", WriteCounts(state.dailyDay));
    Put(object, "ticketProgress", WriteCounts(state.ticketProgress));
    Json::JsonArray log;
    const std::size_t first =
        state.log.size() > kGachaLogKept ? state.log.size() - kGachaLogKept : 0;
    for (std::size_t i = first; i < state.log.size(); ++i) {
        log.push_back(WriteRecord(state.log[i]));
    }
    Put(object, "log", Json::JsonValue(std::move(log)));
    Put(player.belongings, "gacha", Object(std::move(object)));
}

std::int64_t ServerDay(const Fixtures& fixtures, std::int64_t nowMs) {
    constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
    const std::int64_t offsetMs =
        IntegerAt(fixtures.gacha, "serverDayOffsetMinutes").value_or(0) * 60 * 1000;
    const std::int64_t local = nowMs + offsetMs;
    return local >= 0 ? local / kDayMs : (local - kDayMs + 1) / kDayMs;
}

}  // namespace localserver
