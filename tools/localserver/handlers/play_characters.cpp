/*
 * Builds the list of character ids that belong to a play from its start answer. Deck ids come
 * first, then those of the main skill and the support skill, and all of them pass through AddOnce,
 * which keeps the list free of duplicates and empty ids. A part that is missing or of the wrong
 * type adds nothing, and the rest is still collected.
 */
#include "tools/localserver/handlers/play_characters.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "src/Common/Json/JsonException.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

// The skill actions whose parameter is a character change, which may bring its
// `changeCharas` onto the board.
constexpr std::array<std::string_view, 10> kChangeActions = {
    "Change",  "JustBlockCount", "Vemara01", "Tivna01", "Ilvy01",
    "Brena01", "Vemara02",       "Gavra01",  "Orlea01", "Davren02"};

// A change of kind `Chara` or `CharaRandom`, by name or by its number.
bool ChangesToListedCharacters(const Json::JsonObject& param) {
    const std::string kind = TextAt(param, "kind").value_or("");
    return kind == "Chara" || kind == "CharaRandom" || kind == "2" || kind == "3";
}

// Keeps the order of first appearance: adding "a", "b", "a" leaves "a", "b".
void AddOnce(Json::JsonArray& ids, const std::string& id) {
    const bool known = std::any_of(ids.begin(), ids.end(), [&id](const Json::JsonValue& value) {
        const std::string* text = value.As<std::string>();
        return text != nullptr && *text == id;
    });
    if (!known && !id.empty()) {
        ids.push_back(Text(id));
    }
}

// A skill adds characters only if it passes three tests in turn: its action is one of
// kChangeActions, its parameter can be read, and the change is of a listed kind.
void AddSkillCharacters(Json::JsonArray& ids, const Json::JsonObject* skill) {
    if (skill == nullptr) {
        return;
    }
    const std::string action = TextAt(*skill, "actionType").value_or("");
    // Checked before parsing, since the parameter of another action need not describe a character
    // change.
    if (std::find(kChangeActions.begin(), kChangeActions.end(), action) == kChangeActions.end()) {
        return;
    }
    Json::JsonObject param;
    try {
        // The parameter is itself JSON held as text inside the skill, so it needs a parse of its
        // own.
        param = ReadJsonObject(TextAt(*skill, "actionParamJson").value_or(""));
    } catch (const Json::JsonException&) {
        return;  // a parameter the client cannot read either brings nobody
    }
    const Json::JsonArray* charas = ArrayAt(param, "changeCharas");
    // changeCharas alone is not enough: under another kind the list is ignored.
    if (charas == nullptr || !ChangesToListedCharacters(param)) {
        return;
    }
    for (const Json::JsonValue& value : *charas) {
        if (const std::string* id = value.As<std::string>()) {
            AddOnce(ids, *id);
        }
    }
}

}  // namespace

Json::JsonArray PlayCharacterIds(const Json::JsonObject& startAnswer) {
    Json::JsonArray ids;
    if (const Json::JsonArray* fubos = ArrayAt(startAnswer, "fuboList")) {
        for (const Json::JsonValue& value : *fubos) {
            if (const Json::JsonObject* fubo = value.As<Json::JsonObject>()) {
                AddOnce(ids, TextAt(*fubo, "fuboId").value_or(""));
            }
        }
    }
    AddSkillCharacters(ids, ObjectAt(startAnswer, "mainFuboSkill"));
    AddSkillCharacters(ids, ObjectAt(startAnswer, "supportFuboSkill"));
    return ids;
}

}  // namespace localserver
