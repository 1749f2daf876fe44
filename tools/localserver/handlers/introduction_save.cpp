// "introduction/save": the introduction moves on; with "name_inputed" the player's name is
// set, with "puzzle_cleared" the score of the introduction play.
#include <algorithm>

#include "src/Common/Json/EnumNames.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/introduction_data.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool ContainsNgWord(const Call& call, std::string_view name) {
    const Json::JsonValue* words = call.fixtures.introduction.Find("ngWords");
    const Json::JsonArray* list = words != nullptr ? words->As<Json::JsonArray>() : nullptr;
    if (list == nullptr) {
        return false;
    }
    return std::any_of(list->begin(), list->end(), [name](const Json::JsonValue& word) {
        const std::string* text = word.As<std::string>();
        return text != nullptr && !text->empty() && name.find(*text) != std::string_view::npos;
    });
}

void IntroductionSave(Call& call) {
    const auto progress =
        Json::EnumFromName<IntroductionProgress>(TextAt(call.body, "saveProgress").value_or(""));
    if (!progress) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    bool advance = true;
    if (*progress == IntroductionProgress::name_inputed) {
        const std::string name = TextAt(call.body, "playerName").value_or("");
        const auto maxLength =
            IntegerAt(call.fixtures.introduction, "nickNameMaxLength").value_or(10);
        const bool ngWord = ContainsNgWord(call, name);
        const bool success =
            !name.empty() && !ngWord && CharacterCount(name) <= static_cast<std::size_t>(maxLength);
        if (success) {
            player.nickName = name;
        }
        advance = success;
        Json::JsonObject result;
        Put(result, "success", Flag(success));
        Put(result, "containsNgWord", Flag(ngWord));
        Put(call.response, "changeNameResult", Object(std::move(result)));
    }
    if (*progress == IntroductionProgress::puzzle_cleared) {
        player.puzzleResultScore = IntegerAt(call.body, "puzzleResultScore").value_or(0);
    }
    // The introduction only moves forward, so a late re-send cannot undo a step.
    if (advance && *progress > player.introductionProgress) {
        player.introductionProgress = *progress;
    }
    Put(call.response, "introductionData", Object(IntroductionData(call)));
}

const RegisterHandler registered("introduction/save", Session::Needed, &IntroductionSave);

}  // namespace
}  // namespace localserver
