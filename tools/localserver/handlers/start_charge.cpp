#include "tools/localserver/handlers/start_charge.h"

#include <algorithm>
#include <set>

#include "tools/localserver/handlers/puzzle_setup.h"
#include "tools/localserver/handlers/support_rotation.h"

namespace localserver {

std::optional<Json::JsonArray> StartItems(const Call& call) {
    Json::JsonArray items;
    const Json::JsonValue* list = call.body.Find("puzzleItemList");
    if (list == nullptr || list->IsNull()) {
        return items;
    }
    const Json::JsonArray* names = list->As<Json::JsonArray>();
    if (names == nullptr) {
        return std::nullopt;
    }
    std::set<std::string> seen;
    for (const Json::JsonValue& name : *names) {
        const std::string* text = name.As<std::string>();
        if (text == nullptr || PuzzleItemRecord(call.fixtures, *text) == nullptr ||
            !seen.insert(*text).second) {
            return std::nullopt;
        }
        items.push_back(name);
    }
    return items;
}

namespace {

// Takes the amount from the free part first, then from the paid part.
void Spend(std::int64_t amount, std::int64_t& freePart, std::int64_t& paidPart) {
    const std::int64_t fromFree = std::min(freePart, amount);
    freePart -= fromFree;
    paidPart -= amount - fromFree;
}

bool AnyItemLocked(const Json::JsonObject& setup, const Json::JsonArray& items) {
    return std::any_of(items.begin(), items.end(), [&setup](const Json::JsonValue& name) {
        return IsPuzzleItemLocked(setup, *name.As<std::string>());
    });
}

// Prices the items: one held is taken from the stock, a help item costs nothing, any other
// costs its price in coins or gems. None for an item of another money type.
std::optional<StartCharge> PriceItems(const Call& call, const Json::JsonArray& items) {
    StartCharge charge;
    charge.usesItems = !items.empty();
    for (const Json::JsonValue& name : items) {
        const std::string& itemId = *name.As<std::string>();
        const Json::JsonObject& record = *PuzzleItemRecord(call.fixtures, itemId);
        if (PuzzleItemStock(*call.player, call.fixtures, itemId) > 0) {
            charge.fromStock.push_back(itemId);
            continue;
        }
        if (!TextAt(record, "profileIconId").value_or("").empty()) {
            continue;
        }
        const std::int64_t price =
            std::max<std::int64_t>(IntegerAt(record, "moneyQty").value_or(0), 0);
        const std::string money = TextAt(record, "moneyItemType").value_or("");
        if (money == "coin") {
            charge.coin += price;
        } else if (money == "gem") {
            charge.gem += price;
        } else {
            return std::nullopt;
        }
    }
    return charge;
}

// Adds the support of that user number (0: none) to the charge: a free one while any is left,
// else its coins. False for a support not in the player's list or disabled.
bool PriceSupport(const Call& call, std::int64_t supportUserNo, StartCharge& charge) {
    if (supportUserNo == 0) {
        return true;
    }
    const Json::JsonObject* support = OfferedSupport(*call.player, call.fixtures, supportUserNo);
    const Json::JsonValue* disabled = support != nullptr ? support->Find("isDisabled") : nullptr;
    if (support == nullptr ||
        (disabled != nullptr && disabled->As<bool>() && *disabled->As<bool>())) {
        return false;
    }
    if (FreeSupportsLeft(*call.player, call.fixtures) > 0) {
        charge.freeSupport = true;
    } else {
        charge.coin += std::max<std::int64_t>(IntegerAt(*support, "coin").value_or(0), 0);
    }
    return true;
}

}  // namespace

std::optional<StartCharge> PriceStart(Call& call, const Json::JsonObject& setup,
                                      const Json::JsonArray& items, std::int64_t supportUserNo) {
    if (AnyItemLocked(setup, items)) {
        call.Fail("puzzleItemLocked");
        return std::nullopt;
    }
    std::optional<StartCharge> charge = PriceItems(call, items);
    if (!charge) {
        call.Fail("badRequest");
        return std::nullopt;
    }
    // A stage whose support slot is still locked takes no support; a setup without the flag
    // (a character stage's) has it open.
    const Json::JsonValue* unlocked = setup.Find("isUnlockedSupport");
    const bool supportLocked =
        unlocked != nullptr && unlocked->As<bool>() && !*unlocked->As<bool>();
    if ((supportUserNo != 0 && supportLocked) || !PriceSupport(call, supportUserNo, *charge)) {
        call.Fail("supportUnavailable");
        return std::nullopt;
    }
    return charge;
}

std::optional<std::string_view> ChargeShortfall(const Player& player, const StartCharge& charge) {
    if (player.freeFuboCoin + player.paidFuboCoin < charge.coin) {
        return "coinShort";
    }
    if (player.freeFuboGem + player.paidFuboGem < charge.gem) {
        return "gemShort";
    }
    return std::nullopt;
}

void TakeCharge(Player& player, const Fixtures& fixtures, const StartCharge& charge) {
    Spend(charge.coin, player.freeFuboCoin, player.paidFuboCoin);
    Spend(charge.gem, player.freeFuboGem, player.paidFuboGem);
    for (const std::string& itemId : charge.fromStock) {
        SetPuzzleItemStock(player, fixtures, itemId, PuzzleItemStock(player, fixtures, itemId) - 1);
    }
    if (charge.freeSupport) {
        UseFreeSupport(player);
    }
}

}  // namespace localserver
