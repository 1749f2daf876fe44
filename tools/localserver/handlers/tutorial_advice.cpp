// "tutorial/advice": the pages of one advice popup; its flag is set and its rewards are given
// the first time only.
#include "src/Common/Json/EnumNames.h"
#include "src/Common/Network/Http/Protocol/Data/TutorialAdviceId.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;

bool IsFlagSet(const Player& player, int index) {
    const auto word = static_cast<std::size_t>(index / 64);
    return word < player.tutorialFlags.size() &&
           ((static_cast<std::uint64_t>(player.tutorialFlags[word]) >> (index % 64)) & 1) != 0;
}

void TutorialAdvice(Call& call) {
    const std::string name = TextAt(call.body, "adviceId").value_or("");
    const auto adviceId = Json::EnumFromName<TutorialAdviceId>(name);
    if (!adviceId) {
        call.Fail("badRequest");
        return;
    }
    const Json::JsonObject* pages = ObjectAt(call.fixtures.tutorial, "advice");
    const Json::JsonObject* advice = pages != nullptr ? ObjectAt(*pages, name) : nullptr;
    if (advice == nullptr && pages != nullptr) {
        advice = ObjectAt(*pages, "default");
    }
    Put(call.response, "advice", advice != nullptr ? Object(*advice) : Null());

    Json::JsonArray rewards;
    const int index = static_cast<int>(*adviceId);
    if (!IsFlagSet(*call.player, index)) {
        call.player->SetTutorialFlag(index);
        const Json::JsonValue* list = call.fixtures.tutorial.Find("rewards");
        if (const Json::JsonArray* items =
                list != nullptr ? list->As<Json::JsonArray>() : nullptr) {
            for (const Json::JsonValue& item : *items) {
                if (const auto* record = item.As<Json::JsonObject>()) {
                    call.player->Credit(TextAt(*record, "itemType").value_or(""),
                                        IntegerAt(*record, "qty").value_or(0));
                    rewards.push_back(item);
                }
            }
        }
    }
    Put(call.response, "rewards", Json::JsonValue(std::move(rewards)));
}

const RegisterHandler registered("tutorial/advice", Session::Needed, &TutorialAdvice);

}  // namespace
}  // namespace localserver
