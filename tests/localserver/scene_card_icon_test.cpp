// A scene card's item icon takes its frame by the rarity in `iconParam`: every answer that
// hands out items sends a scene card with its master's rarity there, wherever the item came
// from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/parse.h"
#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// scene002 is of rarity 2 in cards.json.
constexpr const char* kSceneCard =
    R"({"itemType":"scene_card","itemId":"scene002","qty":1,"name":"scene_card_name_scene002",)"
    R"("description":"","orderNum":0,"iconParam":""})";

// Swaps the first item under `value` for the scene card; false when there is none.
bool PlantSceneCard(Json::JsonValue& value) {
    if (auto* array = std::get_if<Json::JsonArray>(&value.storage)) {
        for (Json::JsonValue& element : *array) {
            if (PlantSceneCard(element)) {
                return true;
            }
        }
    } else if (auto* object = std::get_if<Json::JsonObject>(&value.storage)) {
        if (object->Find("itemType") != nullptr) {
            *object = ReadJsonObject(kSceneCard);
            return true;
        }
        for (auto& [key, member] : object->members) {
            if (PlantSceneCard(member)) {
                return true;
            }
        }
    }
    return false;
}

// "itemId iconParam" of every scene card in the answer.
void CollectSceneCards(const Json::JsonValue& value, std::vector<std::string>& found) {
    if (const auto* array = value.As<Json::JsonArray>()) {
        for (const Json::JsonValue& element : *array) {
            CollectSceneCards(element, found);
        }
    } else if (const auto* object = value.As<Json::JsonObject>()) {
        if (TextAt(*object, "itemType") == "scene_card") {
            found.push_back(TextAt(*object, "itemId").value_or("?") + " " +
                            TextAt(*object, "iconParam").value_or("(none)"));
        }
        for (const auto& [key, member] : object->members) {
            CollectSceneCards(member, found);
        }
    }
}

struct Family {
    const char* name;
    // The fixture file and its member whose first item becomes the scene card; no file: the
    // content holds one already.
    const char* file;
    const char* member;
    const char* path;
    const char* body;
};

const Family kFamilies[] = {
    {"the present box", "menu.json", "presentBox", "presentBox/list", R"({"start":0,"size":100})"},
    {"the missions", "menu.json", "missions", "mission/listAll", "{}"},
    {"the login bonus", "area_map.json", "loginBonus", "areaMap/info", "{}"},
    {"the exchange", nullptr, nullptr, "exchange/load", "{}"},
    {"the gacha history", "menu.json", "gachaHistory", "gacha/history",
     R"({"offset":0,"limit":20})"},
    {"the trade shop", "menu.json", "tradeShop", "shop/list", R"({"shopType":"coin_shop"})"},
    {"the gem shop", "menu.json", "gemShop", "gemshop/list", "{}"},
};

// The project's fixtures in `folder`, the family's first item a scene card.
void WriteFixtures(const std::filesystem::path& folder, const Family& family) {
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, folder);
    if (family.file == nullptr) {
        return;
    }
    const std::filesystem::path file = folder / family.file;
    std::ifstream in(file);
    Json::JsonObject fixture =
        ReadJsonObject(std::string((std::istreambuf_iterator<char>(in)), {}));
    in.close();
    bool planted = false;
    for (auto& [key, member] : fixture.members) {
        if (key == family.member) {
            planted = PlantSceneCard(member);
        }
    }
    ASSERT_TRUE(planted) << family.name << ": no item in " << family.member;
    std::ofstream(file) << ToJsonText(fixture);
}

TEST(SceneCardIconTest, EveryAnswerThatHandsOutItemsSendsASceneCardsRarity) {
    TempFolder folders;
    int folder = 0;
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        const std::filesystem::path fixtures = folders.Path() / std::to_string(folder++);
        ASSERT_NO_FATAL_FAILURE(WriteFixtures(fixtures, family));
        ServerOptions options;
        options.keyFolder = TestKeyFolder();
        options.fixtureFolder = fixtures;
        Server server(std::move(options));
        RawClient client(server);
        Device device = client.SignUp();
        ToDownloadFinished(client, device);
        const Reply reply = client.Call(device, family.path, family.body);
        ASSERT_EQ(ObjectAt(reply.Common(), "error"), nullptr) << ToJsonText(reply.Common());
        std::vector<std::string> found;
        CollectSceneCards(Json::JsonValue(reply.Response()), found);
        EXPECT_NE(std::find(found.begin(), found.end(), "scene002 2"), found.end())
            << ::testing::PrintToString(found);
        for (const std::string& card : found) {
            EXPECT_TRUE(engine::TryParseInt32(card.substr(card.find(' ') + 1))) << card;
        }
    }
}

}  // namespace
}  // namespace localserver::testing
