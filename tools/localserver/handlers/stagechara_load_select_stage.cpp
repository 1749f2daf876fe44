// "stagechara/loadSelectStage": the characters of the character stages and each one's cards,
// in the fixture's order. Whether a card's stage may be entered comes from the player's own
// cards and their use points against `needOpenUsePoint`, whether it can be drawn from a gacha
// on sale now, and the mass counts from the player's board. The selection starts on the card
// last entered, or on the first character's first card.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gacha_lineup.h"
#include "tools/localserver/handlers/stagechara_board.h"
#include "tools/localserver/handlers/stagechara_stamina.h"

namespace localserver {
namespace {

// One match is enough: a gacha on sale at `nowMs` must list the card in one of its rarity rows.
// The sale check comes first, so the rows of a gacha that is off sale are not searched. An empty
// lineup gives false.
bool InGacha(const std::vector<LineupGacha>& lineup, std::int64_t nowMs,
             const std::string& charaCardId) {
    return std::any_of(lineup.begin(), lineup.end(), [&](const LineupGacha& gacha) {
        return gacha.OnSale(nowMs) &&
               std::any_of(gacha.rarities.begin(), gacha.rarities.end(), [&](const RarityRow& row) {
                   return std::find(row.cards.begin(), row.cards.end(), charaCardId) !=
                          row.cards.end();
               });
    });
}

// Joins the fixture's card with the player's ownership and board progress and with the lineup the
// caller has already read. It takes the call as const and notes no visit, so listing a card does
// not use up its new mark.
Json::JsonObject CardRecord(const Call& call, const std::vector<LineupGacha>& lineup,
                            const Json::JsonObject& card) {
    const Player& player = *call.player;
    const std::string charaCardId = TextAt(card, "charaCardId").value_or("");
    const bool canEnter = IsStagecharaEnterable(player, call.fixtures, card);
    Json::JsonObject record;
    Put(record, "charaCardId", Text(charaCardId));
    Put(record, "orderNum", Integer(IntegerAt(card, "orderNum").value_or(0)));
    Put(record, "canEnter", Flag(canEnter));
    // A card the player can't enter is not marked new, even if its board was never opened. The
    // mark goes once a visit is noted, which "stagechara/loadStage" does when it opens the board.
    Put(record, "isNew", Flag(canEnter && !HasVisitedStagechara(player, charaCardId)));
    Put(record, "clearMassQty", Integer(StagecharaClearedMasses(player, card)));
    Put(record, "maxMassQty", Integer(StagecharaMassCount(card)));
    Put(record, "hasCharaCard", Flag(OwnsCharaCard(player, call.fixtures, charaCardId)));
    Put(record, "canGetGacha", Flag(InGacha(lineup, call.now, charaCardId)));
    Put(record, "needOpenUsePoint", Integer(IntegerAt(card, "needOpenUsePoint").value_or(0)));
    return record;
}

// Goes through all the cards once for each character, which groups them by character while keeping
// the fixture's order inside each group.
void StagecharaLoadSelectStage(Call& call) {
    const Json::JsonObject* stagechara = ObjectAt(call.fixtures.puzzle, "stagechara");
    if (stagechara == nullptr) {
        call.Fail("badRequest");
        return;
    }
    // Read once and shared by all the card records, so the lineup is not built again for each
    // card.
    const std::vector<LineupGacha> lineup = ReadLineup(call.fixtures);
    const std::string lastCard =
        TextAt(call.player->belongings, "stagecharaLastCardId").value_or("");
    Json::JsonArray characters;
    Json::JsonObject cardsByChara;
    std::string initCharaId;
    std::string initCharaCardId;
    std::string initFullName;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(*stagechara, "characters"))) {
        const Json::JsonObject* chara = value.As<Json::JsonObject>();
        if (chara == nullptr) {
            continue;
        }
        const std::string charaId = TextAt(*chara, "charaId").value_or("");
        const std::string fullName = TextAt(*chara, "fullName").value_or("");
        Json::JsonArray cards;
        for (const Json::JsonValue& entry : ItemsOf(ArrayAt(*stagechara, "charaCards"))) {
            const Json::JsonObject* card = entry.As<Json::JsonObject>();
            // A card without a `charaId` belongs to no character: an absent value is unequal to
            // any text, even to the empty text a character without an id would give.
            if (card == nullptr || TextAt(*card, "charaId") != charaId) {
                continue;
            }
            const std::string charaCardId = TextAt(*card, "charaCardId").value_or("");
            // The first card met fills the empty selection, and the last entered card overrides it
            // when the loop reaches it. With cards A1, A2 and B1 and B1 entered last, A1 is set,
            // A2 is passed over and B1 replaces A1. If the last card is absent from the fixture,
            // or none was entered yet, A1 stays. The three values are set together so they
            // describe the same card.
            if (initCharaId.empty() || charaCardId == lastCard) {
                initCharaId = charaId;
                initCharaCardId = charaCardId;
                initFullName = fullName;
            }
            cards.push_back(Object(CardRecord(call, lineup, *card)));
        }
        if (cards.empty()) {
            continue;  // a character without a stage is not listed
        }
        Json::JsonObject record;
        Put(record, "charaId", Text(charaId));
        Put(record, "fullName", Text(fullName));
        characters.push_back(Object(std::move(record)));
        // The list and the map are both filled after the empty check, so each character listed has
        // its cards in the map under the same id. The list is what carries the order of the
        // characters.
        Put(cardsByChara, charaId, Json::JsonValue(std::move(cards)));
    }
    Put(call.response, "initCharaId", Text(initCharaId));
    Put(call.response, "initCharaCardId", Text(initCharaCardId));
    Put(call.response, "initCharaFullName", Text(initFullName));
    Put(call.response, "charaResVoList", Json::JsonValue(std::move(characters)));
    Put(call.response, "charaCardResVoListMap", Object(std::move(cardsByChara)));
    // Reading works out the recovery up to now without storing it, so loading this screen leaves
    // the saved stamina as it was.
    const StagecharaStamina stamina = ReadStagecharaStamina(*call.player, call.fixtures, call.now);
    Put(call.response, "staminaQty", Integer(stamina.qty));
    Put(call.response, "staminaUpdateTime", Integer(stamina.updateTime));
    Put(call.response, "needStaminaUpdateTime", Integer(stamina.interval));
    Put(call.response, "maxStaminaQty", Integer(stamina.max));
}

const RegisterHandler stagecharaLoadSelectStageHandler("stagechara/loadSelectStage",
                                                       Session::Needed, &StagecharaLoadSelectStage);

}  // namespace
}  // namespace localserver
