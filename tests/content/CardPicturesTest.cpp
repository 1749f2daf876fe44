// Every card the local server can hand out or show has the pictures the game asks for it (and a
// scene card's small icon the frame of its rarity) in the content the game downloads: the
// authored PNGs of content/assetbundle and the board art drawn from content/board/art/art.txt;
// and every card shows in one colour across them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Common/Json/JsonReader.h"
#include "Common/Json/JsonValue.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"
#include "engine/text/parse.h"
#include "tools/boardart/board_art.h"

namespace Zavel::ContentTest {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::Json::JsonArray;
using Zavel::Common::Json::JsonObject;
using Zavel::Common::Json::JsonValue;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader;

const fs::path kContent = ZAVEL_CONTENT_DIR;
const fs::path kInBuild = kContent / "resources" / "InBuild";

// Where the fixtures name a card decides what the game shows of it.
enum class Role {
    Owned,  // a card a player can own: its card views, gacha rows and deck pages
    Icon,   // an item the server hands out: its small icon
    Play,   // a character of a deck or a room: its blocks on the board
    Skill,  // a play's main card: its card button and cut-in
};

struct Cards {
    std::map<std::string, std::set<Role>> chara;
    std::map<std::string, std::set<Role>> scene;
    // The rarities a scene card's small icon takes its frame by.
    std::set<int> sceneRarities;
};

JsonValue ReadFixture(const fs::path& file) {
    const auto text = engine::ReadAllText(file);
    if (!text) {
        ADD_FAILURE() << "cannot read " << file;
        return {};
    }
    return Zavel::Common::Json::JsonReader::Read(*text);
}

const std::string* StringAt(const JsonObject& object, const char* key) {
    const JsonValue* value = object.Find(key);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text && !text->empty() ? text : nullptr;
}

const JsonObject* ObjectAt(const JsonObject* object, const char* key) {
    const JsonValue* value = object ? object->Find(key) : nullptr;
    return value ? value->As<JsonObject>() : nullptr;
}

const JsonArray& ArrayAt(const JsonObject* object, const char* key) {
    static const JsonArray none;
    const JsonValue* value = object ? object->Find(key) : nullptr;
    const JsonArray* array = value ? value->As<JsonArray>() : nullptr;
    return array ? *array : none;
}

// Items, the decks' and rooms' characters and the plays' main cards, wherever they stand.
void Walk(const JsonValue& value, Cards& cards) {
    if (const auto* array = value.As<JsonArray>()) {
        for (const JsonValue& element : *array) {
            Walk(element, cards);
        }
        return;
    }
    const auto* object = value.As<JsonObject>();
    if (!object) {
        return;
    }
    const std::string* itemType = StringAt(*object, "itemType");
    if (const std::string* itemId = itemType ? StringAt(*object, "itemId") : nullptr) {
        if (*itemType == "chara_card") {
            cards.chara[*itemId].insert(Role::Icon);
        } else if (*itemType == "scene_card") {
            cards.scene[*itemId].insert(Role::Icon);
            const std::string* param = StringAt(*object, "iconParam");
            if (const auto rarity = param ? engine::TryParseInt32(*param) : std::nullopt) {
                cards.sceneRarities.insert(*rarity);
            }
        }
    }
    for (const char* key : {"charaCardId", "fuboId", "bigFuboId", "formerPartyCardId"}) {
        if (const std::string* id = StringAt(*object, key)) {
            cards.chara[*id].insert(Role::Play);
        }
    }
    if (const JsonObject* skill = ObjectAt(object, "mainFuboSkill")) {
        if (const std::string* id = StringAt(*skill, "charaCardId")) {
            cards.chara[*id].insert(Role::Skill);
        }
    }
    for (const auto& [key, member] : object->members) {
        Walk(member, cards);
    }
}

void AddIds(const JsonArray& ids, std::map<std::string, std::set<Role>>& into) {
    for (const JsonValue& id : ids) {
        if (const auto* text = id.As<std::string>()) {
            into[*text].insert(Role::Owned);
        }
    }
}

void AddKeys(const JsonObject* table, std::map<std::string, std::set<Role>>& into) {
    if (!table) {
        return;
    }
    for (const auto& member : table->members) {
        into[member.first].insert(Role::Owned);
    }
}

// The card tables and the gachas' lineups name the cards a player can own.
void AddOwned(const JsonValue& cardsFixture, const JsonValue& gachaFixture, Cards& cards) {
    const auto* table = cardsFixture.As<JsonObject>();
    AddKeys(ObjectAt(table, "charaCards"), cards.chara);
    AddKeys(ObjectAt(table, "sceneCards"), cards.scene);
    if (const JsonObject* scenes = ObjectAt(table, "sceneCards")) {
        for (const auto& member : scenes->members) {
            const JsonObject* card = ObjectAt(member.second.As<JsonObject>(), "card");
            const JsonValue* rarity = card ? card->Find("rarity") : nullptr;
            if (const auto* value = rarity ? rarity->As<std::int64_t>() : nullptr) {
                cards.sceneRarities.insert(static_cast<int>(*value));
            }
        }
    }
    if (const std::string* starter = table ? StringAt(*table, "starterCardId") : nullptr) {
        cards.chara[*starter].insert(Role::Owned);
    }
    AddIds(ArrayAt(table, "starterSceneCardIds"), cards.scene);
    const auto* lineup = gachaFixture.As<JsonObject>();
    AddKeys(ObjectAt(lineup, "charaCards"), cards.chara);
    for (const JsonValue& entry : ArrayAt(lineup, "gachas")) {
        const auto* object = entry.As<JsonObject>();
        const JsonObject* gacha = ObjectAt(object, "gacha");
        const std::string* type = gacha ? StringAt(*gacha, "type") : nullptr;
        auto& into = type && *type == "character" ? cards.chara : cards.scene;
        for (const JsonValue& rarity : ArrayAt(object, "rarities")) {
            AddIds(ArrayAt(rarity.As<JsonObject>(), "cards"), into);
        }
    }
}

Cards FixtureCards() {
    Cards cards;
    for (const auto& file : fs::directory_iterator(kContent / "server")) {
        if (file.path().extension() == ".json") {
            Walk(ReadFixture(file.path()), cards);
        }
    }
    AddOwned(ReadFixture(kContent / "server" / "cards.json"),
             ReadFixture(kContent / "server" / "gacha.json"), cards);
    return cards;
}

std::vector<std::string> BlockPictures(const std::string& id) {
    return {CharaCardIdLoader::GetBlockBaseName(id), CharaCardIdLoader::GetBlockBaseSelectName(id),
            CharaCardIdLoader::GetBlockAlertName(id),
            CharaCardIdLoader::GetBlockAlertSelectName(id)};
}

// The pictures the game's loaders ask for a chara card in each of its roles.
std::vector<std::string> CharaPictures(const std::string& id, Role role) {
    using L = CharaCardIdLoader;
    switch (role) {
        case Role::Owned: {
            std::vector<std::string> paths = {L::GetCardSmallName(id), L::GetCardMediumName(id),
                                              L::GetCardLargeName(id), L::GetCardGameName(id),
                                              L::GetNameImagePath(id)};
            for (std::string& block : BlockPictures(id)) {
                paths.push_back(std::move(block));
            }
            return paths;
        }
        case Role::Icon:
            // The item icon: the small picture with the card's block on it.
            return {L::GetCardSmallName(id), L::GetBlockBaseName(id)};
        case Role::Play:
            return BlockPictures(id);
        case Role::Skill:
            return {L::GetCardMediumName(id), L::GetCardLargeName(id), L::GetCardGameName(id)};
    }
    return {};
}

std::vector<std::string> ScenePictures(const std::string& id, Role role) {
    using L = SceneCardIdLoader;
    if (role == Role::Icon) {
        return {L::GetCardSmallName(id)};
    }
    return {L::GetCardSmallName(id), L::GetCardMeidumName(id), L::GetCardLargeName(id)};
}

std::set<std::string> BoardArtNames() {
    std::set<std::string> names;
    const auto list = engine::ReadAllText(kContent / "board" / "art" / "art.txt");
    EXPECT_TRUE(list) << "the board's art list";
    for (const auto& picture :
         Tools::BoardArt::MakePictures(Tools::BoardArt::ParseArtList(list.value_or("")))) {
        names.insert(picture->Name());
    }
    return names;
}

TEST(CardPicturesTest, TheWalkFindsEachRoleOfTheFixturesCards) {
    const Cards cards = FixtureCards();
    struct Case {
        const std::map<std::string, std::set<Role>>* kind;
        const char* id;
        Role role;
    };
    for (const Case& c : {
             Case{&cards.chara, "chara_card_001_01", Role::Owned},  // the starter
             Case{&cards.chara, "chara_card_005_01", Role::Owned},  // a gacha's top card
             Case{&cards.chara, "chara_card_004_01", Role::Icon},   // an exchange's goods
             Case{&cards.chara, "chara_0001", Role::Icon},          // the gacha history
             Case{&cards.chara, "chara002", Role::Play},            // the tutorial deck
             Case{&cards.chara, "chara001", Role::Skill},           // the room's main card
             Case{&cards.scene, "scene006", Role::Owned},
             Case{&cards.scene, "scene_0001", Role::Icon},
         }) {
        SCOPED_TRACE(c.id);
        const auto it = c.kind->find(c.id);
        ASSERT_NE(it, c.kind->end());
        EXPECT_TRUE(it->second.count(c.role));
    }
}

TEST(CardPicturesTest, EveryCardTheServerHandsOutHasEveryPictureTheGameAsksFor) {
    const Cards cards = FixtureCards();
    const std::set<std::string> drawn = BoardArtNames();
    const auto held = [&](const std::string& path) {
        return drawn.count(path) || fs::exists(kContent / "assetbundle" / (path + ".png"));
    };
    std::set<std::string> missing;
    std::size_t asked = 0;
    const auto check = [&](const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            ++asked;
            if (!held(path)) {
                missing.insert(path);
            }
        }
    };
    for (const auto& [id, roles] : cards.chara) {
        for (Role role : roles) {
            check(CharaPictures(id, role));
        }
    }
    for (const auto& [id, roles] : cards.scene) {
        for (Role role : roles) {
            check(ScenePictures(id, role));
        }
    }
    using Frame = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
    for (const int rarity : cards.sceneRarities) {
        check({Frame::GetFrameSpriteName(Frame::FrameType::S, rarity)});
    }
    EXPECT_GT(asked, 0u);
    std::string list;
    for (const std::string& path : missing) {
        list += "\n  " + path;
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing:" << list;
}

// The colour most of a content picture's opaque pixels have, as "rrggbb"; empty when the
// content holds no such picture. The downloaded content's unless another folder is named.
std::string MainColour(const std::string& path, const fs::path& folder = kContent / "assetbundle") {
    const auto bytes = engine::ReadAllBytes(folder / (path + ".png"));
    if (!bytes) {
        return "";
    }
    const engine::TexturePtr picture = engine::DecodeTexture(*bytes, path);
    std::map<std::uint32_t, int> counts;
    const std::vector<std::uint8_t>& pixels = picture->Pixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i + 3] == 255) {
            ++counts[pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]];
        }
    }
    std::uint32_t colour = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            colour = rgb;
            most = count;
        }
    }
    char text[7];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(colour));
    return text;
}

std::string Hex(const engine::Color& colour) {
    char text[7];
    std::snprintf(text, sizeof text, "%02x%02x%02x", static_cast<int>(std::lround(colour.r * 255)),
                  static_cast<int>(std::lround(colour.g * 255)),
                  static_cast<int>(std::lround(colour.b * 255)));
    return text;
}

// A card is one colour wherever it shows: its small, medium and large pictures (the build's own
// ones shown before the first download too), its play picture and its blocks on the board, so
// that a list and the board tell the same card.
TEST(CardPicturesTest, EachCardsPicturesAndBlocksShareOneColour) {
    const Cards cards = FixtureCards();
    const auto list = engine::ReadAllText(kContent / "board" / "art" / "art.txt");
    ASSERT_TRUE(list);
    std::map<std::string, std::string> blocks;
    for (const Tools::BoardArt::ArtEntry& entry : Tools::BoardArt::ParseArtList(*list)) {
        if (entry.kind == "chara") {
            blocks[entry.id] = Hex(entry.color);
        }
    }
    std::vector<std::string> mixed;
    std::size_t compared = 0;
    const auto check = [&](const std::string& id, std::map<std::string, std::string> shown) {
        std::set<std::string> colours;
        std::string seen;
        for (const auto& [what, colour] : shown) {
            if (!colour.empty()) {
                colours.insert(colour);
                seen += " " + what + "=" + colour;
            }
        }
        compared += colours.empty() ? 0 : 1;
        if (colours.size() > 1) {
            mixed.push_back(id + ":" + seen);
        }
    };
    using Chara = CharaCardIdLoader;
    for (const auto& [id, roles] : cards.chara) {
        const auto block = blocks.find(id);
        check(id, {{"S", MainColour(Chara::GetCardSmallName(id))},
                   {"M", MainColour(Chara::GetCardMediumName(id))},
                   {"L", MainColour(Chara::GetCardLargeName(id))},
                   {"game", MainColour(Chara::GetCardGameName(id))},
                   {"in-build M", MainColour(Chara::GetCardMediumName(id), kInBuild)},
                   {"in-build L", MainColour(Chara::GetCardLargeName(id), kInBuild)},
                   {"block", block != blocks.end() ? block->second : ""}});
    }
    for (const auto& [id, roles] : cards.scene) {
        check(id, {{"S", MainColour(SceneCardIdLoader::GetCardSmallName(id))},
                   {"M", MainColour(SceneCardIdLoader::GetCardMeidumName(id))},
                   {"L", MainColour(SceneCardIdLoader::GetCardLargeName(id))}});
    }
    EXPECT_GT(compared, 0u);
    EXPECT_TRUE(mixed.empty()) << ::testing::PrintToString(mixed);
}

}  // namespace
}  // namespace Zavel::ContentTest
