// A scene card shows one rarity everywhere: the gacha lineup's own card data (which the gacha
// detail's frames and stars and the draw results read) and the rate-table row it is drawn from
// both agree with the card master the rest of the game reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonReader.h"
#include "Common/Json/JsonValue.h"
#include "engine/storage/files.h"

namespace Zavel::ContentTest::GachaRarities {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::Json::JsonArray;
using Zavel::Common::Json::JsonObject;
using Zavel::Common::Json::JsonValue;

const fs::path kServer = fs::path(ZAVEL_CONTENT_DIR) / "server";

// ASSERT macros can only be used in functions that return void, so a file that cannot be read is
// recorded with ADD_FAILURE and an empty value goes back to the caller.
JsonValue ReadServerFile(const char* name) {
    const auto text = engine::ReadAllText(kServer / name);
    if (!text) {
        ADD_FAILURE() << "cannot read " << name;
        return {};
    }
    return Zavel::Common::Json::JsonReader::Read(*text);
}

// A null value, a value that is no object and a missing key all give null, so calls can be nested
// without checks in between. The pointer leads into the JSON value passed in, which must outlive
// it.
const JsonValue* Member(const JsonValue* value, std::string_view key) {
    const auto* object = value ? value->As<JsonObject>() : nullptr;
    return object ? object->Find(key) : nullptr;
}

std::optional<std::int64_t> NumberAt(const JsonValue* value, std::string_view key) {
    const JsonValue* member = Member(value, key);
    const auto* number = member ? member->As<std::int64_t>() : nullptr;
    return number ? std::optional(*number) : std::nullopt;
}

// The empty list is static because a reference to it is returned. A missing list makes the
// caller's loop run zero times.
const JsonArray& ListAt(const JsonValue* value, std::string_view key) {
    static const JsonArray none;
    const JsonValue* member = Member(value, key);
    const auto* array = member ? member->As<JsonArray>() : nullptr;
    return array ? *array : none;
}

// Gives both sides of a comparison readable text: rarity 3 prints as 3 and a missing one as none,
// so a present rarity never equals an absent one.
std::string Shown(std::optional<std::int64_t> rarity) {
    return rarity ? std::to_string(*rarity) : "none";
}

TEST(GachaRaritiesTest, EveryCardAGachaNamesHasItsMastersRarity) {
    const JsonValue gacha = ReadServerFile("gacha.json");
    const JsonValue cards = ReadServerFile("cards.json");
    const JsonValue* masters = Member(&cards, "sceneCards");
    const JsonValue* lineupCards = Member(&gacha, "sceneCards");
    // Follows sceneCards, the id, card and rarity in cards.json; a step that is missing ends in
    // nullopt.
    const auto masterRarity = [&](const std::string& id) {
        return NumberAt(Member(Member(masters, id), "card"), "rarity");
    };
    ASSERT_NE(lineupCards, nullptr);
    for (const auto& [id, card] : lineupCards->As<JsonObject>()->members) {
        EXPECT_EQ(Shown(NumberAt(&card, "rarity")), Shown(masterRarity(id)))
            << id << ": the lineup's rarity against the master's";
    }
    bool sawScene = false;
    for (const JsonValue& entry : ListAt(&gacha, "gachas")) {
        const JsonValue* record = Member(&entry, "gacha");
        const JsonValue* type = Member(record, "type");
        const JsonValue* gachaId = Member(record, "gachaId");
        // ASSERT, because both strings are dereferenced further down.
        ASSERT_TRUE(type && type->As<std::string>() && gachaId && gachaId->As<std::string>());
        const bool scene = *type->As<std::string>() == "scene";
        for (const JsonValue& row : ListAt(&entry, "rarities")) {
            const auto rowRarity = NumberAt(&row, "rarity");
            for (const JsonValue& cardId : ListAt(&row, "cards")) {
                const std::string id = cardId.As<std::string>() ? *cardId.As<std::string>() : "";
                // Adds the gacha id and the card id to any failure in this pass of the loop.
                SCOPED_TRACE(*gachaId->As<std::string>() + " " + id);
                // A chara card takes no rarity frame; it must only be a card the store knows.
                if (!scene) {
                    EXPECT_NE(Member(Member(&cards, "charaCards"), id), nullptr);
                    continue;
                }
                sawScene = true;
                EXPECT_EQ(Shown(rowRarity), Shown(masterRarity(id))) << "the row it is drawn from";
                // Being in the lineup is enough here, since the first loop has compared the rarity
                // of each lineup card with its master.
                EXPECT_NE(Member(lineupCards, id), nullptr) << "the lineup's own card data";
            }
        }
    }
    // Without a scene row the loops would compare nothing and still pass.
    EXPECT_TRUE(sawScene);
}

}  // namespace
}  // namespace Zavel::ContentTest::GachaRarities
