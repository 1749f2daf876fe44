/*
 * Keeps a player's profile choices as one JSON object in the belongings and resolves them against
 * the cards owned. Reading and writing share the key and the three field names, so these must
 * change together. Stored ids are not checked on reading: ownership is tested later, against the
 * card store passed in.
 */
#include "tools/localserver/handlers/profile_records.h"

#include <algorithm>

namespace localserver {
namespace {

constexpr const char* kChoicesKey = "profile";

// The id may name either kind of card, so one match in either map is enough.
bool OwnsCard(const CardStore& store, const std::string& cardId) {
    return store.charaCards.contains(cardId) || store.sceneCards.contains(cardId);
}

}  // namespace

// A missing object or field reads as an empty id, the same as no choice made.
ProfileChoices ReadProfileChoices(const Player& player) {
    ProfileChoices choices;
    if (const Json::JsonObject* stored = ObjectAt(player.belongings, kChoicesKey)) {
        choices.supportCharaCardId = TextAt(*stored, "supportCharaCardId").value_or("");
        choices.profileIconId = TextAt(*stored, "profileIconId").value_or("");
        choices.profileTitleId = TextAt(*stored, "profileTitleId").value_or("");
    }
    return choices;
}

// Stores all three ids at once. To change one, start from ReadProfileChoices, or the other two are
// saved as empty.
void WriteProfileChoices(Player& player, const ProfileChoices& choices) {
    Json::JsonObject stored;
    Put(stored, "supportCharaCardId", Text(choices.supportCharaCardId));
    Put(stored, "profileIconId", Text(choices.profileIconId));
    Put(stored, "profileTitleId", Text(choices.profileTitleId));
    Put(player.belongings, kChoicesKey, Object(std::move(stored)));
}

std::string SupportCharaCardId(const ProfileChoices& choices, const CardStore& store) {
    if (store.charaCards.contains(choices.supportCharaCardId)) {
        return choices.supportCharaCardId;
    }
    // Reached when nothing was chosen or the chosen card is not in the store; with no playable
    // default deck either, the answer is an empty id.
    const StoredDeck* deck = store.PlayableDeck(store.defaultDeckNo);
    return deck != nullptr ? deck->charaCardId : "";
}

std::vector<const Json::JsonObject*> OwnedProfileRows(const Fixtures& fixtures,
                                                      std::string_view list,
                                                      const CardStore& store) {
    std::vector<const Json::JsonObject*> owned;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(fixtures.menu, list))) {
        const Json::JsonObject* row = value.As<Json::JsonObject>();
        if (row == nullptr) {
            continue;
        }
        const std::optional<std::string> cardId = TextAt(*row, "cardId");
        if (!cardId || OwnsCard(store, *cardId)) {
            owned.push_back(row);
        }
    }
    // The pointers own nothing, so they must not be kept longer than the fixtures.
    return owned;
}

bool OwnsProfileRow(const Fixtures& fixtures, std::string_view list, std::string_view idKey,
                    const CardStore& store, std::string_view id) {
    // Asks the same filter that lists the rows, so a row is accepted exactly when it would be
    // listed. A row without `idKey` matches no id, not even an empty one.
    return std::ranges::any_of(
        OwnedProfileRows(fixtures, list, store),
        [&](const Json::JsonObject* row) { return TextAt(*row, idKey) == id; });
}

}  // namespace localserver
