// "gacha/detailElement": a gacha's detail page as elements: its banners first, then its name
// and text, then its odds, computed from the rate table the lottery draws from: a rarity's
// ratio is its weight over the table's, and a card's is its rarity's shared out among that
// rarity's cards.
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gacha_lineup.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

// Packs the body as JSON text, so the element's "body" is a string holding JSON and not a nested
// object. The attribute is passed in as finished text, and stays empty for elements that need
// none.
Json::JsonValue Element(const char* tag, Json::JsonValue body, std::string attribute = "") {
    Json::JsonObject element;
    Put(element, "tag", Text(tag));
    Put(element, "attribute", Text(std::move(attribute)));
    Put(element, "body", Text(ToJsonText(body)));
    return Object(std::move(element));
}

Json::JsonValue TextBody(const std::string& id) {
    Json::JsonObject body;
    Put(body, "text", Text(id));
    return Object(std::move(body));
}

// A banner of the game's own pictures, which the page waits for before it shows.
Json::JsonValue ImageBody(const std::string& imageId) {
    Json::JsonObject body;
    Put(body, "src", Text(imageId));
    Put(body, "isWeb", Flag(false));
    return Object(std::move(body));
}

// Builds the item record for one card of the odds table. A card id in the rate table without a
// record in the fixture still gets an item: its name falls back to the id and its description to
// empty text. Scene cards take their description from "skillEffect", chara cards from
// "description".
Json::JsonObject CardItem(const Fixtures& fixtures, bool scene, const std::string& cardId) {
    const Json::JsonObject* cards = ObjectAt(fixtures.gacha, scene ? "sceneCards" : "charaCards");
    const Json::JsonObject* card = cards ? ObjectAt(*cards, cardId) : nullptr;
    Json::JsonObject item;
    Put(item, "itemType", Text(scene ? "scene_card" : "chara_card"));
    Put(item, "itemId", Text(cardId));
    Put(item, "qty", Integer(1));
    Put(item, "name", Text(card ? TextAt(*card, "name").value_or(cardId) : cardId));
    Put(item, "description",
        Text(card ? TextAt(*card, scene ? "skillEffect" : "description").value_or("") : ""));
    Put(item, "orderNum", Integer(0));
    // A scene card's icon takes its frame by the rarity written here.
    const auto rarity = scene && card ? IntegerAt(*card, "rarity") : std::nullopt;
    // A scene card of rarity 3 gets "3" here. A chara card, or a scene card whose record has no
    // rarity, gets its card id.
    Put(item, "iconParam", Text(rarity ? std::to_string(*rarity) : cardId));
    return item;
}

void GachaDetailElement(Call& call) {
    const auto gachaId = TextAt(call.body, "gachaId");
    // A missing id and an unknown one both end as badRequest below. The sales period is not tested
    // here, unlike in the lottery, so a gacha past its end still answers its page.
    const std::optional<LineupGacha> gacha =
        gachaId ? FindLineupGacha(call.fixtures, *gachaId) : std::nullopt;
    if (!gacha) {
        call.Fail("badRequest");
        return;
    }
    // Sums the weights of the rows that have both weight and cards, the same two conditions the
    // draw sets. Counting a row without cards would make the shown ratios add up to less than 1.
    double total = 0;
    for (const RarityRow& row : gacha->rarities) {
        if (row.weight > 0 && !row.cards.empty()) {
            total += static_cast<double>(row.weight);
        }
    }
    const bool scene = gacha->type == "scene";
    Json::JsonArray rarities;
    Json::JsonArray contents;
    for (const RarityRow& row : gacha->rarities) {
        if (row.weight <= 0 || row.cards.empty() || total <= 0) {
            continue;  // never drawn, so never shown as a chance
        }
        // With weights 70, 25 and 5 the last row's share is 5 / 100 = 0.05; if it holds four
        // cards, each one below gets 0.0125.
        const double share = static_cast<double>(row.weight) / total;
        Json::JsonObject rarity;
        Put(rarity, "rarity", Integer(row.rarity));
        Put(rarity, "ratio", Json::JsonValue(share));
        rarities.push_back(Object(std::move(rarity)));
        // Looked up for the music flag below; CardItem finds its own record in the map that fits
        // the gacha's type.
        const Json::JsonObject* cards = ObjectAt(call.fixtures.gacha, "charaCards");
        for (const std::string& cardId : row.cards) {
            const Json::JsonObject* card = cards ? ObjectAt(*cards, cardId) : nullptr;
            Json::JsonObject content;
            Put(content, "item", Object(CardItem(call.fixtures, scene, cardId)));
            // The division is by at least one, since rows without cards were skipped above. A card
            // listed twice in a row gets two entries, each with one part of the share, which
            // matches a draw that picks by position in the list.
            Put(content, "ratio", Json::JsonValue(share / static_cast<double>(row.cards.size())));
            // True for a chara card whose record has a text "bgmId"; false for scene cards and for
            // cards without a record.
            Put(content, "bgm", Flag(!scene && card && TextAt(*card, "bgmId")));
            contents.push_back(Object(std::move(content)));
        }
    }
    // ReadLineup leaves out entries without a record, so the pointer can be followed here. The
    // name also forms the id of the detail text: "abc" gives "abc" for the header and "abc_detail"
    // for the text.
    const std::string name = TextAt(*gacha->record, "name").value_or("");
    Json::JsonArray elements;
    for (const std::string& imageId : gacha->detailImages) {
        elements.push_back(Element("image", ImageBody(imageId)));
    }
    elements.push_back(Element("header", TextBody(name)));
    elements.push_back(Element("text", TextBody(name + "_detail")));
    // The rarity list sits inside an outer array, so this body reads [[...]], while the content
    // table further down is one flat array.
    elements.push_back(
        Element("gachaRarityList", Json::JsonValue(Json::JsonArray{Json::JsonValue(rarities)})));
    Json::JsonObject attribute;
    Put(attribute, "itemType", Text(scene ? "scene_card" : "chara_card"));
    elements.push_back(Element(scene ? "sceneContentTable" : "charaContentTable",
                               Json::JsonValue(std::move(contents)),
                               ToJsonText(Object(std::move(attribute)))));
    Put(call.response, "elementList", Json::JsonValue(std::move(elements)));
}

const RegisterHandler gachaDetailElementHandler("gacha/detailElement", Session::Needed,
                                                &GachaDetailElement);

}  // namespace
}  // namespace localserver
