/*
 * Adds a card to the player's store by looking its id up in the masters, either on a store already
 * in memory or with the read and the write around it.
 */
#include "tools/localserver/handlers/card_grant.h"

#include <string>

#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"

namespace localserver {

CardGrant AddCardToStore(Player& player, const Fixtures& fixtures, std::string_view cardId) {
    CardStore store = ReadCardStore(player, fixtures);
    const CardGrant grant = AddCardToStore(store, fixtures, cardId);
    // An unknown id leaves the store unchanged, so nothing is written back.
    if (grant != CardGrant::unknown) {
        WriteCardStore(player, store);
    }
    return grant;
}

CardGrant AddCardToStore(CardStore& store, const Fixtures& fixtures, std::string_view cardId) {
    const std::string id(cardId);
    bool added = false;
    // Chara cards are looked up first, so an id in both masters becomes a chara card.
    if (CharaCardMaster(fixtures, id) != nullptr) {
        // try_emplace leaves an existing entry untouched.
        added = store.charaCards.try_emplace(id).second;
    } else if (SceneCardMaster(fixtures, id) != nullptr) {
        added = store.sceneCards.try_emplace(id).second;
    } else {
        return CardGrant::unknown;
    }
    return added ? CardGrant::added : CardGrant::alreadyOwned;
}

}  // namespace localserver
