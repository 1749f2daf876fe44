/*
 * Reads the gacha fixture into LineupGacha values, afresh on each call and without a cache.
 * ReadLineup walks the entries and leaves the rate rows and banner ids to two helpers;
 * FindLineupGacha searches its result. The ids, rows and banners are copies, but `record` points
 * into the fixtures, so a LineupGacha must not outlive them, and Method looks payment records up
 * through that pointer.
 */
#include "tools/localserver/handlers/gacha_lineup.h"

#include <cctype>

#include "src/Common/Utility/DateTime.h"

namespace localserver {
namespace {

// Keeps the fixture's order and skips values that are not text or are empty.
std::vector<std::string> ReadDetailImages(const Json::JsonObject& entry) {
    std::vector<std::string> ids;
    if (const Json::JsonArray* list = ArrayAt(entry, "detailImages")) {
        for (const Json::JsonValue& value : *list) {
            if (const std::string* id = value.As<std::string>(); id && !id->empty()) {
                ids.push_back(*id);
            }
        }
    }
    return ids;
}

// Reads leniently: a row that is not an object is dropped, a missing number becomes 0, and a card
// that is not text is left out. Rows with weight 0 or no cards stay in the table, so code that
// computes odds or draws has to pass over them itself.
std::vector<RarityRow> ReadRarities(const Json::JsonObject& entry) {
    std::vector<RarityRow> rows;
    const Json::JsonArray* list = ArrayAt(entry, "rarities");
    if (list == nullptr) {
        return rows;
    }
    for (const Json::JsonValue& value : *list) {
        const Json::JsonObject* row = value.As<Json::JsonObject>();
        if (row == nullptr) {
            continue;
        }
        RarityRow read{
            IntegerAt(*row, "rarity").value_or(0), IntegerAt(*row, "weight").value_or(0), {}};
        if (const Json::JsonArray* cards = ArrayAt(*row, "cards")) {
            for (const Json::JsonValue& card : *cards) {
                if (const std::string* id = card.As<std::string>()) {
                    read.cards.push_back(*id);
                }
            }
        }
        rows.push_back(std::move(read));
    }
    return rows;
}

}  // namespace

const Json::JsonObject* LineupGacha::Method(std::string_view paymentType) const {
    // The empty test has to come before front(), which is undefined on an empty view.
    if (paymentType.empty() || record == nullptr) {
        return nullptr;
    }
    std::string key = "payment";
    // Just the first letter is changed; the rest is appended as given. The cast to unsigned char
    // is needed because toupper is undefined for negative char values.
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(paymentType.front())));
    key += paymentType.substr(1);
    return ObjectAt(*record, key);
}

std::vector<LineupGacha> ReadLineup(const Fixtures& fixtures) {
    std::vector<LineupGacha> lineup;
    const Json::JsonArray* gachas = ArrayAt(fixtures.gacha, "gachas");
    if (gachas == nullptr) {
        return lineup;
    }
    // The records point into the fixtures, which live as long as the server.
    for (const Json::JsonValue& value : *gachas) {
        const Json::JsonObject* entry = value.As<Json::JsonObject>();
        const Json::JsonObject* record = entry ? ObjectAt(*entry, "gacha") : nullptr;
        // Entries without a "gacha" object are skipped, so each LineupGacha returned has a record;
        // the detail page follows the pointer without a test of its own.
        if (record == nullptr) {
            continue;
        }
        LineupGacha gacha;
        gacha.record = record;
        gacha.gachaId = TextAt(*record, "gachaId").value_or("");
        gacha.type = TextAt(*record, "type").value_or("");
        // A missing or unreadable end date leaves salesEndMs unset, and OnSale then answers true
        // at any time.
        if (const auto end = TextAt(*record, "salesEnd")) {
            if (const auto parsed = Zavel::Common::Utility::DateTime::Parse(*end)) {
                gacha.salesEndMs = parsed->UnixMilliseconds();
            }
        }
        // The switch is in the client's record, but the minimum rarity stands beside that record
        // in the entry. Unless the switch is a true boolean the minimum is 0, whatever the entry
        // says, and DrawCards then holds no card back.
        const Json::JsonValue* fixedRare = record->Find("hasFixedRareGroup");
        const bool hasFixedRare = fixedRare && fixedRare->As<bool>() && *fixedRare->As<bool>();
        gacha.fixedRareMin = hasFixedRare ? IntegerAt(*entry, "fixedRareMin").value_or(0) : 0;
        gacha.rarities = ReadRarities(*entry);
        gacha.detailImages = ReadDetailImages(*entry);
        lineup.push_back(std::move(gacha));
    }
    return lineup;
}

std::optional<LineupGacha> FindLineupGacha(const Fixtures& fixtures, std::string_view gachaId) {
    for (LineupGacha& gacha : ReadLineup(fixtures)) {
        if (gacha.gachaId == gachaId) {
            // The list is a temporary of this call, so the match can be moved out of it. If two
            // entries share an id, the first one wins.
            return std::move(gacha);
        }
    }
    return std::nullopt;
}

std::int64_t RateTableVersion(const Fixtures& fixtures) {
    return IntegerAt(fixtures.gacha, "tableVersion").value_or(0);
}

}  // namespace localserver
