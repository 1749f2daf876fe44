// "tutorial/advice": the pages of one advice popup; its flag is set and its rewards are given
// the first time only.
#include <algorithm>
#include <cstdint>
#include <string>

#include "src/Common/Json/EnumNames.h"
#include "src/Common/Network/Http/Protocol/Data/TutorialAdviceId.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_setup.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;

// Flags are packed 64 to a word: index 70 is bit 6 of word 1. The bounds check runs before the
// word is read, so an index beyond the stored words counts as not set.
bool IsFlagSet(const Player& player, int index) {
    const auto word = static_cast<std::size_t>(index / 64);
    return word < player.tutorialFlags.size() &&
           ((static_cast<std::uint64_t>(player.tutorialFlags[word]) >> (index % 64)) & 1) != 0;
}

// Puzzle items are kept per player beside the user data; the rest is the wallet's.
void Credit(Call& call, const Json::JsonObject& item) {
    const std::int64_t qty = IntegerAt(item, "qty").value_or(0);
    const std::string type = TextAt(item, "itemType").value_or("");
    if (type == "puzzle_item") {
        const std::string itemId = TextAt(item, "itemId").value_or("");
        Player& player = *call.player;
        // The new stock is the present stock plus the quantity, with a negative quantity counted
        // as 0: a stock of 4 and a quantity of -2 stays at 4.
        SetPuzzleItemStock(
            player, call.fixtures, itemId,
            PuzzleItemStock(player, call.fixtures, itemId) + std::max<std::int64_t>(qty, 0));
        return;
    }
    call.player->Credit(type, qty);
}

void TutorialAdvice(Call& call) {
    const std::string name = TextAt(call.body, "adviceId").value_or("");
    const auto adviceId = Json::EnumFromName<TutorialAdviceId>(name);
    // An unknown or missing id stops here, before the flag or the wallet is touched.
    if (!adviceId) {
        call.Fail("badRequest");
        return;
    }
    const Json::JsonObject* pages = ObjectAt(call.fixtures.tutorial, "advice");
    const Json::JsonObject* advice = pages != nullptr ? ObjectAt(*pages, name) : nullptr;
    // An advice id without pages of its own falls back to the default entry; if that is missing
    // too, the answer carries a null `advice`.
    if (advice == nullptr && pages != nullptr) {
        advice = ObjectAt(*pages, "default");
    }
    Put(call.response, "advice", advice != nullptr ? Object(*advice) : Null());

    Json::JsonArray rewards;
    // The enum's numeric value is the flag's index, so renumbering the enum would make flags
    // already stored stand for other popups.
    const int index = static_cast<int>(*adviceId);
    if (!IsFlagSet(*call.player, index)) {
        // Set whether or not the fixture has rewards, so a popup first opened without them gives
        // none later either.
        call.player->SetTutorialFlag(index);
        const Json::JsonValue* list = call.fixtures.tutorial.Find("rewards");
        if (const Json::JsonArray* items =
                list != nullptr ? list->As<Json::JsonArray>() : nullptr) {
            for (const Json::JsonValue& item : *items) {
                if (const auto* record = item.As<Json::JsonObject>()) {
                    // Crediting and listing go together, so the answer names just the items handed
                    // to Credit; entries that are not objects are skipped for both.
                    Credit(call, *record);
                    rewards.push_back(item);
                }
            }
        }
    }
    // Put on repeat calls as well, where the array is empty.
    Put(call.response, "rewards", Json::JsonValue(std::move(rewards)));
}

const RegisterHandler tutorialAdviceHandler("tutorial/advice", Session::Needed, &TutorialAdvice);

}  // namespace
}  // namespace localserver
