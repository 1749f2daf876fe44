/*
 * Looks up rewards by day and shows the dialog that closes a login bonus. The dialog task uses the
 * lookup for today and, if the sheet goes on, for tomorrow, turns both into text through the
 * message master, then waits on a flag that the dialog's callback sets.
 */
#include "Scenes/LoginBonus/LoginBonusUtility.h"

#include <memory>
#include <optional>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::LoginBonus {

namespace {

using Zavel::Common::Master::MasterManager;

std::string masterText(const std::string& id) {
    return MasterManager::Instance().GetMessageMasterText(id);
}

// The master's text with the item's name and quantity.
std::string itemText(const char* id, const LoginBonusUtility::ItemData& item) {
    // The item's name is itself a message id, so it is looked up before it goes into the format
    // text.
    return engine::Format(masterText(id), masterText(item.name), item.qty);
}

}  // namespace

// The result points into the passed data and is valid only as long as that data lives unchanged.
const LoginBonusUtility::ItemData* LoginBonusUtility::GetItemDataFromDay(
    const LoginBonusData& loginBonusData, std::int32_t day) {
    if (!loginBonusData.itemList) {
        return nullptr;
    }
    for (const auto& entry : *loginBonusData.itemList) {
        // Both ends count: an entry from 4 to 6 covers days 4, 5 and 6. The first match decides,
        // even when it carries no item.
        if (entry.loginsFrom <= day && day <= entry.loginsTo) {
            return entry.itemData ? &*entry.itemData : nullptr;
        }
    }
    return nullptr;
}

// Takes the data by value, so today and tomorrow point into the coroutine's own copy throughout
// the wait.
engine::Task LoginBonusUtility::OpenGetLoginBonusItemDialog(LoginBonusData loginBonusData) {
    const ItemData* today = GetItemDataFromDay(loginBonusData, loginBonusData.loginDays);
    if (today == nullptr) {
        engine::Log::Error("LoginBonusUtility: no reward for day " +
                           std::to_string(loginBonusData.loginDays) + " of " +
                           loginBonusData.loginBonusId);
        co_return;
    }
    // On a sheet's last day the next reward belongs to another sheet, so this list is not searched
    // for it.
    const ItemData* tomorrow =
        loginBonusData.isNextNewSheet
            ? nullptr
            : GetItemDataFromDay(loginBonusData, loginBonusData.loginDays + 1);
    std::string subText;
    if (loginBonusData.isNextNewSheet) {
        subText = masterText("G_loginBonus_get_dialog_003");
    } else if (tomorrow != nullptr) {
        // With no entry for tomorrow and no new sheet, the second text stays empty.
        subText = itemText("G_loginBonus_get_dialog_002", *tomorrow);
    }
    // Shared with the callback, so the flag outlives whichever of the dialog and this task ends
    // first.
    auto closed = std::make_shared<bool>(false);
    Common::Dialog::ItemDialog::Create(masterText("G_loginBonus_get_title_001"), *today,
                                       itemText("G_loginBonus_get_dialog_001", *today), subText,
                                       [closed] { *closed = true; });
    const bool* done = closed.get();
    const auto isClosed = [done] { return *done; };
    co_await engine::WaitUntil{isClosed};
}

}  // namespace Zavel::Scenes::LoginBonus
