/*
 * Loads the server's fixtures once and searches them for item texts that the message master does
 * not know. The test hands each listed fixture object to a recursive walk, which adds its finds to
 * one shared list, and a single expectation at the end checks that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Every item the server hands out names its name and description by message id, as the
// client's rows and popups look them up; a plain text there shows as an empty name.
void CollectUnknownItemTexts(const Json::JsonValue& value, const Json::JsonObject& messages,
                             const std::string& where, std::vector<std::string>& unknown) {
    // An array has no fields to check, so its elements are walked under the same label and the
    // object branch is skipped.
    if (const auto* array = value.As<Json::JsonArray>()) {
        for (const Json::JsonValue& element : *array) {
            CollectUnknownItemTexts(element, messages, where, unknown);
        }
        return;
    }
    const auto* object = value.As<Json::JsonObject>();
    if (object == nullptr) {
        return;
    }
    // An itemType field is what marks an object as an item. With "name":"Coins" in the gacha
    // fixture and no message "Coins", the list gains "gacha: name Coins". Absent, non-string and
    // empty texts are passed over.
    if (object->Find("itemType") != nullptr) {
        for (const char* field : {"name", "description"}) {
            const Json::JsonValue* text = object->Find(field);
            const std::string* id = text != nullptr ? text->As<std::string>() : nullptr;
            if (id != nullptr && !id->empty() && messages.Find(*id) == nullptr) {
                unknown.push_back(where + ": " + field + " " + *id);
            }
        }
    }
    // Runs for items too, since an item may hold further items.
    for (const auto& [key, member] : object->members) {
        CollectUnknownItemTexts(member, messages, where, unknown);
    }
}

TEST(ItemNamesTest, EveryItemOfTheFixturesNamesAKnownMessage) {
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    const std::vector<std::pair<const char*, const Json::JsonObject*>> files = {
        {"title_info", &fixtures.titleInfo}, {"new_player", &fixtures.newPlayer},
        {"tutorial", &fixtures.tutorial},    {"menu", &fixtures.menu},
        {"login", &fixtures.login},          {"puzzle", &fixtures.puzzle},
        {"support", &fixtures.support},      {"stage_info", &fixtures.stageInfo},
        {"area_map", &fixtures.areaMap},     {"cards", &fixtures.cards},
        {"gacha", &fixtures.gacha},          {"exchange", &fixtures.exchange}};
    std::vector<std::string> unknown;
    for (const auto& [name, object] : files) {
        CollectUnknownItemTexts(Json::JsonValue(*object), fixtures.messageMaster, name, unknown);
    }
    // Checked after the last file, so one run reports every unknown text.
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

}  // namespace
}  // namespace localserver::testing
