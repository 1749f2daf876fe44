#include "tools/localserver/handlers/gacha_card_grant.h"

#include <utility>

#include "tools/localserver/handlers/card_grant.h"

namespace localserver {
namespace {

Json::JsonObject GotItem(const char* itemType, const std::string& itemId, const std::string& name,
                         const std::string& icon, std::int64_t qty) {
    Json::JsonObject item;
    Put(item, "itemType", Text(itemType));
    Put(item, "itemId", Text(itemId));
    Put(item, "qty", Integer(qty));
    Put(item, "name", Text(name));
    Put(item, "description", Text(""));
    Put(item, "orderNum", Integer(0));
    Put(item, "iconParam", Text(icon));
    Put(item, "gotQty", Integer(qty));
    return item;
}

Json::JsonValue ItemOrNull(std::optional<Json::JsonObject> item) {
    return item ? Object(std::move(*item)) : Null();
}

// The player's cards of one kind: card id to its numbers ("count", "rank", "medals").
struct CardShelf {
    Json::JsonObject all;
    Json::JsonObject kind;
    Json::JsonObject card;
    bool held = false;
};

CardShelf OpenShelf(const Player& player, const char* kind, const std::string& cardId) {
    CardShelf shelf;
    if (const Json::JsonObject* stored = ObjectAt(player.belongings, "gachaCards")) {
        shelf.all = *stored;
    }
    if (const Json::JsonObject* cards = ObjectAt(shelf.all, kind)) {
        shelf.kind = *cards;
    }
    if (const Json::JsonObject* card = ObjectAt(shelf.kind, cardId)) {
        shelf.card = *card;
        shelf.held = true;
    }
    return shelf;
}

void CloseShelf(Player& player, CardShelf& shelf, const char* kind, const std::string& cardId) {
    Put(shelf.kind, cardId, Object(std::move(shelf.card)));
    Put(shelf.all, kind, Object(std::move(shelf.kind)));
    Put(player.belongings, "gachaCards", Object(std::move(shelf.all)));
}

GrantedCard GrantCharaCard(Player& player, const Fixtures& fixtures, const std::string& cardId,
                           bool ownedBefore) {
    const Json::JsonObject* cards = ObjectAt(fixtures.gacha, "charaCards");
    const Json::JsonObject* master = cards ? ObjectAt(*cards, cardId) : nullptr;
    const Json::JsonObject none;
    const Json::JsonObject& card = master ? *master : none;
    CardShelf shelf = OpenShelf(player, "chara", cardId);
    const bool isNew = !shelf.held && !ownedBefore;
    const std::string bgm = TextAt(card, "bgmId").value_or("");
    const std::string icon = TextAt(card, "profileIconId").value_or("");

    GrantedCard granted;
    std::optional<Json::JsonObject> medal, gotBgm, gotIcon;
    Put(shelf.card, "count", Integer(IntegerAt(shelf.card, "count").value_or(0) + 1));
    if (isNew) {
        if (!bgm.empty()) {
            gotBgm = GotItem("chara_card_bgm", bgm, bgm, bgm, 1);
        }
        if (!icon.empty()) {
            gotIcon = GotItem("profile_icon", icon, icon, icon, 1);
        }
    } else {
        const std::string medalId = TextAt(card, "medalId").value_or("medal_" + cardId);
        const std::int64_t qty = IntegerAt(card, "medalQty").value_or(1);
        Put(shelf.card, "medals", Integer(IntegerAt(shelf.card, "medals").value_or(0) + qty));
        medal = GotItem("chara_exp", medalId, medalId, medalId, qty);
        granted.convertedTo = medalId;
    }
    CloseShelf(player, shelf, "chara", cardId);

    Json::JsonObject& answer = granted.answer;
    Put(answer, "cardId", Text(cardId));
    Put(answer, "charaId", Text(TextAt(card, "charaId").value_or("")));
    Put(answer, "name", Text(TextAt(card, "name").value_or("")));
    Put(answer, "skillLevel", Integer(1));
    Put(answer, "isNew", Flag(isNew));
    Put(answer, "isSpecialBgmPlayable", Flag(!bgm.empty()));
    Put(answer, "isGotSpecialBgm", Flag(gotBgm.has_value()));
    Put(answer, "isChangedCharaMedal", Flag(medal.has_value()));
    Put(answer, "isGotProfileIcon", Flag(gotIcon.has_value()));
    Put(answer, "gotSpecialBgm", ItemOrNull(std::move(gotBgm)));
    Put(answer, "gotCharaMedal", ItemOrNull(std::move(medal)));
    Put(answer, "gotProfileIcon", ItemOrNull(std::move(gotIcon)));
    Put(answer, "detailData", Null());
    return granted;
}

Json::JsonValue Growth(std::int64_t from, std::int64_t to, bool isRankMax) {
    auto entity = [](std::int64_t rank) {
        Json::JsonObject e;
        Put(e, "rank", Integer(rank));
        Put(e, "exp", Integer(0));
        Put(e, "expPercentage", Integer(0));
        Put(e, "usePointLimit", Integer(0));
        return Object(std::move(e));
    };
    Json::JsonObject growth;
    Put(growth, "from", entity(from));
    Put(growth, "to", entity(to));
    Put(growth, "isRankMax", Flag(isRankMax));
    return Json::JsonValue(Json::JsonArray{Object(std::move(growth))});
}

GrantedCard GrantSceneCard(Player& player, const Fixtures& fixtures, const std::string& cardId,
                           bool ownedBefore) {
    const Json::JsonObject* cards = ObjectAt(fixtures.gacha, "sceneCards");
    const Json::JsonObject* master = cards ? ObjectAt(*cards, cardId) : nullptr;
    const Json::JsonObject none;
    const Json::JsonObject& card = master ? *master : none;
    const std::int64_t rankMax = IntegerAt(fixtures.gacha, "sceneRankMax").value_or(5);
    CardShelf shelf = OpenShelf(player, "scene", cardId);
    const bool isNew = !shelf.held && !ownedBefore;
    const std::int64_t rank = IntegerAt(shelf.card, "rank").value_or(ownedBefore ? 1 : 0);

    GrantedCard granted;
    Json::JsonObject& answer = granted.answer;
    Put(shelf.card, "count", Integer(IntegerAt(shelf.card, "count").value_or(0) + 1));
    std::int64_t newRank = isNew ? 1 : rank;
    bool rankUp = false;
    std::optional<Json::JsonObject> wildcard;
    if (!isNew && rank < rankMax) {
        newRank = rank + 1;
        rankUp = true;
    } else if (!isNew) {
        const Json::JsonObject* item = ObjectAt(fixtures.gacha, "wildcard");
        const std::string id = item ? TextAt(*item, "itemId").value_or("wildcard") : "wildcard";
        wildcard = GotItem("scene_skill_exp", id, item ? TextAt(*item, "name").value_or(id) : id,
                           item ? TextAt(*item, "iconParam").value_or(id) : id, 1);
        Put(shelf.card, "wildcards", Integer(IntegerAt(shelf.card, "wildcards").value_or(0) + 1));
        granted.convertedTo = id;
    }
    Put(shelf.card, "rank", Integer(newRank));
    CloseShelf(player, shelf, "scene", cardId);

    Put(answer, "cardId", Text(cardId));
    Put(answer, "name", Text(TextAt(card, "name").value_or("")));
    Put(answer, "skillEffect", Text(TextAt(card, "skillEffect").value_or("")));
    Put(answer, "skillRank", Integer(newRank));
    Put(answer, "rarity", Integer(IntegerAt(card, "rarity").value_or(1)));
    Put(answer, "isNew", Flag(isNew));
    Put(answer, "isExpUp", Flag(rankUp));
    Put(answer, "isRankUp", Flag(rankUp));
    Put(answer, "isRankMax", Flag(newRank >= rankMax));
    Put(answer, "growthDataList", rankUp ? Growth(rank, newRank, newRank >= rankMax) : Null());
    Put(answer, "isChangedWildcard", Flag(wildcard.has_value()));
    Put(answer, "gotWildcard", ItemOrNull(std::move(wildcard)));
    Put(answer, "detailData", Null());
    return granted;
}

}  // namespace

GrantedCard GrantDrawnCard(Player& player, const Fixtures& fixtures, const std::string& gachaType,
                           const std::string& cardId) {
    // A card of the masters enters the card store, so that deck edit and the plays see it;
    // one the store held already (the starter card) is a copy, like one drawn before.
    const bool ownedBefore = AddCardToStore(player, fixtures, cardId) == CardGrant::alreadyOwned;
    return gachaType == "scene" ? GrantSceneCard(player, fixtures, cardId, ownedBefore)
                                : GrantCharaCard(player, fixtures, cardId, ownedBefore);
}

}  // namespace localserver
