// "deckEdit/loadScene": the deck edit's opening data. Minimal until the cards feature owns the
// player's cards: no decks or cards, so that the way into deck edit answers at all.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void DeckEditLoadScene(Call& call) {
    Json::JsonObject userData;
    Put(userData, "user", Null());
    Put(userData, "decks", Json::JsonValue(Json::JsonArray{}));
    for (const char* map : {"charaCards", "sceneCards", "charaCardLevelExpItems",
                            "charaCardRankExpItems", "sceneCardRankExpItems"}) {
        Put(userData, map, Object({}));
    }
    Put(call.response, "userData", Object(std::move(userData)));
}

const RegisterHandler registered("deckEdit/loadScene", Session::Needed, &DeckEditLoadScene);

}  // namespace
}  // namespace localserver
