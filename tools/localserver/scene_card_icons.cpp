/*
 * Walks an answer's whole JSON tree and fills in the rarity of scene card items.
 * PutSceneCardRarities handles an object and Walk its member values; they call each other, so
 * items nested at any depth in arrays or objects are reached.
 */
#include "tools/localserver/scene_card_icons.h"

#include <optional>
#include <string>

#include "engine/text/parse.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// Follows sceneCards, the card's id, "card" and "rarity"; a missing step gives nullopt, and the
// item then stays as it was.
std::optional<std::int64_t> MasterRarity(const Fixtures& fixtures, const std::string& cardId) {
    const Json::JsonObject* cards = ObjectAt(fixtures.cards, "sceneCards");
    const Json::JsonObject* entry = cards ? ObjectAt(*cards, cardId) : nullptr;
    const Json::JsonObject* card = entry ? ObjectAt(*entry, "card") : nullptr;
    return card ? IntegerAt(*card, "rarity") : std::nullopt;
}

void PutRarity(Json::JsonObject& item, const Fixtures& fixtures) {
    if (TextAt(item, "itemType") != "scene_card") {
        return;
    }
    const std::optional<std::string> iconParam = TextAt(item, "iconParam");
    // A number already there is kept, even if it differs from the master's; an absent or
    // non-numeric value is replaced.
    if (iconParam && engine::TryParseInt32(*iconParam)) {
        return;
    }
    const std::optional<std::string> cardId = TextAt(item, "itemId");
    if (const auto rarity = cardId ? MasterRarity(fixtures, *cardId) : std::nullopt) {
        Put(item, "iconParam", Text(std::to_string(*rarity)));
    }
}

void Walk(Json::JsonValue& value, const Fixtures& fixtures) {
    if (auto* array = std::get_if<Json::JsonArray>(&value.storage)) {
        for (Json::JsonValue& element : *array) {
            Walk(element, fixtures);
        }
    } else if (auto* object = std::get_if<Json::JsonObject>(&value.storage)) {
        PutSceneCardRarities(*object, fixtures);
    }
}

}  // namespace

void PutSceneCardRarities(Json::JsonObject& answer, const Fixtures& fixtures) {
    // Comes before the loop because it may add a member to `answer`, which must not happen while
    // its members are being iterated.
    PutRarity(answer, fixtures);
    for (auto& [key, member] : answer.members) {
        Walk(member, fixtures);
    }
}

}  // namespace localserver
