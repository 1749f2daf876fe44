/*
 * Writes a lottery as one row of gacha_draw and reads a player's rows back into records. The two
 * card lists share a single column as JSON text: TextList builds them on the way in and TextsAt
 * unpacks them on the way out. The column lists in the SQL, the bind numbers and the read indexes
 * have to be changed together, since values are matched by position.
 */
#include "tools/localserver/handlers/gacha_draw_log.h"

#include <utility>

#include "src/Common/Json/JsonException.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

Json::JsonValue TextList(const std::vector<std::string>& texts) {
    Json::JsonArray list;
    for (const std::string& text : texts) {
        list.push_back(Text(text));
    }
    return Json::JsonValue(std::move(list));
}

// An element that is not text becomes an empty string instead of being skipped, so that entry i of
// "convertedTo" stays beside entry i of "cardIds". A missing list gives an empty vector.
std::vector<std::string> TextsAt(const Json::JsonObject& object, std::string_view key) {
    std::vector<std::string> texts;
    if (const Json::JsonArray* list = ArrayAt(object, key)) {
        for (const Json::JsonValue& element : *list) {
            const std::string* text = element.As<std::string>();
            texts.push_back(text ? *text : std::string());
        }
    }
    return texts;
}

}  // namespace

// Adds the new row and then trims the player's old ones by number: after draw 250 the rows up to
// 50 are deleted and 51 to 250 remain. For the first 200 draws the bound is zero or below and
// nothing matches.
void LogGachaDraw(Database& database, std::int32_t userNo, const GachaDrawRecord& record) {
    Json::JsonObject cards;
    Put(cards, "cardIds", TextList(record.cards));
    Put(cards, "convertedTo", TextList(record.convertedTo));
    Statement(database,
              "INSERT INTO gacha_draw (user_no, draw_no, gacha_id, payment_type, amount, seed,"
              " table_version, fixed_rare_min, cards, drawn_at)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, userNo)
        .Bind(2, record.drawNo)
        .Bind(3, record.gachaId)
        .Bind(4, record.paymentType)
        .Bind(5, record.amount)
        .Bind(6, record.seed)
        .Bind(7, record.tableVersion)
        .Bind(8, record.fixedRareMin)
        .Bind(9, ToJsonText(Object(std::move(cards))))
        .Bind(10, record.at)
        .Run();
    // Draw numbers count up by one a lottery, so the kept ones are the last numbers.
    Statement(database, "DELETE FROM gacha_draw WHERE user_no = ? AND draw_no <= ?")
        .Bind(1, userNo)
        .Bind(2, record.drawNo - static_cast<std::int64_t>(kGachaLogKept))
        .Run();
}

std::vector<GachaDrawRecord> LoggedGachaDraws(Database& database, std::int32_t userNo) {
    // The order by draw number is part of the result's contract: the history page walks the
    // records backwards to show the newest first.
    Statement select(database,
                     "SELECT draw_no, gacha_id, payment_type, amount, seed, table_version,"
                     " fixed_rare_min, cards, drawn_at FROM gacha_draw"
                     " WHERE user_no = ? ORDER BY draw_no");
    // Bind positions count from 1, while the column indexes read below count from 0.
    select.Bind(1, userNo);
    std::vector<GachaDrawRecord> records;
    while (select.Step()) {
        // The record is filled in place inside the vector; the reference is used within this pass
        // alone, as the next emplace_back may move the storage.
        GachaDrawRecord& record = records.emplace_back();
        record.drawNo = select.Integer(0);
        record.gachaId = select.Text(1);
        record.paymentType = select.Text(2);
        record.amount = select.Integer(3);
        record.seed = select.Text(4);
        record.tableVersion = select.Integer(5);
        record.fixedRareMin = select.Integer(6);
        Json::JsonObject cards;
        // One row with unreadable cards fails the whole read instead of leaving a gap. The error
        // is rethrown as a DatabaseError that names the database, the draw and the player, so the
        // row can be found.
        try {
            cards = ReadJsonObject(select.Text(7));
        } catch (const Json::JsonException& e) {
            throw DatabaseError("players database " + database.Name() + ": draw " +
                                std::to_string(record.drawNo) + " of player " +
                                std::to_string(userNo) + " has broken cards: " + e.what());
        }
        record.cards = TextsAt(cards, "cardIds");
        record.convertedTo = TextsAt(cards, "convertedTo");
        record.at = select.Integer(8);
    }
    return records;
}

}  // namespace localserver
