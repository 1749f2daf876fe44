/*
 * Keeps a player's presents from gift to receipt as JSON arrays in the player's belongings.
 * Fixture gifts enter through GrantPresent; lists, counts and the badge read the box through one
 * filter that drops expired presents, judged against the time the caller passes. ReceivePresent
 * moves a present from the box to the history and hands its item to GrantItem. Arrays are changed
 * as copies, so a change counts only once it is put back under its key.
 */
#include "tools/localserver/present_store.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/handlers/belonging_numbers.h"
#include "tools/localserver/handlers/gacha_card_grant.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

using Zavel::Common::Utility::DateTime;

constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;

Json::JsonArray Stored(const Player& player, std::string_view key) {
    const Json::JsonArray* stored = ArrayAt(player.belongings, key);
    return stored ? *stored : Json::JsonArray{};
}

// The limit itself still counts as in time: with a limit of 1000 the present can be received at
// 1000 and is expired at 1001.
bool Expired(const Json::JsonObject& present, std::int64_t now) {
    const std::optional<std::int64_t> limit = IntegerAt(present, "limitMs");
    return limit && *limit < now;
}

// Waiting presents, newest first.
std::vector<const Json::JsonObject*> Waiting(const Json::JsonArray& box, std::int64_t now) {
    // These point into `box` rather than copy it, so the caller's array must outlive the result
    // and stay unchanged meanwhile.
    std::vector<const Json::JsonObject*> waiting;
    for (auto it = box.rbegin(); it != box.rend(); ++it) {
        const Json::JsonObject* present = it->As<Json::JsonObject>();
        if (present && !Expired(*present, now)) {
            waiting.push_back(present);
        }
    }
    return waiting;
}

Json::JsonObject ItemOf(const Json::JsonObject& present) {
    const Json::JsonObject* item = ObjectAt(present, "itemData");
    return item ? *item : Json::JsonObject{};
}

// An id the message master has no text for is shown as the id itself.
std::string MessageText(const Fixtures& fixtures, const Json::JsonObject& present) {
    const std::string id = TextAt(present, "reasonMsgId").value_or("");
    return TextAt(fixtures.messageMaster, id).value_or(id);
}

Json::JsonObject PresentRecord(const Fixtures& fixtures, const Json::JsonObject& present) {
    Json::JsonObject record;
    Put(record, "presentId", Integer(IntegerAt(present, "presentId").value_or(0)));
    Put(record, "itemData", Object(ItemOf(present)));
    Put(record, "messageText", Text(MessageText(fixtures, present)));
    const std::optional<std::int64_t> limit = IntegerAt(present, "limitMs");
    Put(record, "limitTime",
        limit ? Text(DateTime::FromUnixMilliseconds(*limit).ToIsoString()) : Null());
    return record;
}

// Out of range requests are narrowed, not refused: start -5 and size 500 over 250 rows gives rows
// 0 to 99, start 240 gives the last ten, and a start past the end gives an empty page. The row
// count is tested before `start + size` is computed, so a huge start cannot overflow the sum.
template <class Rows>
Json::JsonArray Page(const Rows& rows, std::int64_t start, std::int64_t size, auto&& record) {
    Json::JsonArray page;
    start = std::max<std::int64_t>(start, 0);
    size = std::clamp<std::int64_t>(size, 0, kPresentPageMax);
    for (std::int64_t i = start; i < static_cast<std::int64_t>(rows.size()) && i < start + size;
         ++i) {
        page.push_back(Object(record(rows[static_cast<std::size_t>(i)])));
    }
    return page;
}

// Free and paid coins count together against the one maximum. With 900 held and a maximum of 1000,
// 99 more are accepted and 100 are refused. Other item types are not bounded here.
bool PastCoinLimit(const Player& player, const Json::JsonObject& item) {
    if (TextAt(item, "itemType") != "coin") {
        return false;
    }
    const std::int64_t total = player.freeFuboCoin + player.paidFuboCoin;
    const std::int64_t qty = std::max<std::int64_t>(IntegerAt(item, "qty").value_or(0), 0);
    // As the client judges: reaching the maximum exactly is refused too.
    return total >= player.maxFuboCoin || total + qty >= player.maxFuboCoin;
}

// The message text is stored as it reads at receipt, so a history entry does not depend on the
// message master afterwards. Entries go in at the front, which lets HistoryPage page through the
// array without reversing it.
void Record(Player& player, const Fixtures& fixtures, const Json::JsonObject& present,
            std::int64_t now) {
    Json::JsonObject entry;
    Put(entry, "presentId", Integer(IntegerAt(present, "presentId").value_or(0)));
    Put(entry, "itemData", Object(ItemOf(present)));
    Put(entry, "messageText", Text(MessageText(fixtures, present)));
    Put(entry, "receiveTime", Text(DateTime::FromUnixMilliseconds(now).ToIsoString()));
    Json::JsonArray history = Stored(player, "presentHistory");
    history.insert(history.begin(), Object(std::move(entry)));
    Put(player.belongings, "presentHistory", Json::JsonValue(std::move(history)));
}

}  // namespace

void GrantItem(Player& player, const Fixtures& fixtures, const Json::JsonObject& item,
               Json::JsonObject& receiveData) {
    const std::string itemType = TextAt(item, "itemType").value_or("");
    const std::string itemId = TextAt(item, "itemId").value_or("");
    // A missing or negative quantity becomes 0, so a grant can never take anything away.
    const std::int64_t qty = std::max<std::int64_t>(IntegerAt(item, "qty").value_or(0), 0);
    if (itemType == "chara_card" || itemType == "scene_card") {
        const bool scene = itemType == "scene_card";
        GrantedCard granted = GrantDrawnCard(player, fixtures, scene ? "scene" : "chara", itemId);
        Put(receiveData, scene ? "sceneCardData" : "charaCardData",
            Object(std::move(granted.answer)));
    } else if (itemType == "coin" || itemType == "gem" || itemType == "heart") {
        player.Credit(itemType, qty);
    } else {
        // Kinds the user data does not hold are counted per item, so that nothing received
        // is lost.
        StoreNumber(player, "presentItems", itemId,
                    StoredNumber(player, "presentItems", itemId) + qty);
    }
}

void DeliverPresentGifts(Player& player, const Fixtures& fixtures, std::int64_t now) {
    const Json::JsonObject* box = ObjectAt(fixtures.menu, "presentBox");
    const Json::JsonArray* gifts = box ? ArrayAt(*box, "gifts") : nullptr;
    if (gifts == nullptr) {
        return;
    }
    Json::JsonArray given = Stored(player, "presentGifts");
    // Looks into `given` by reference, so an id added during the loop below counts at once: a
    // fixture that lists the same gift id twice still gives it once.
    const auto had = [&given](const std::string& id) {
        return std::any_of(given.begin(), given.end(), [&id](const Json::JsonValue& value) {
            const std::string* text = value.As<std::string>();
            return text && *text == id;
        });
    };
    bool changed = false;
    for (const Json::JsonValue& value : *gifts) {
        const Json::JsonObject* gift = value.As<Json::JsonObject>();
        const Json::JsonObject* item = gift ? ObjectAt(*gift, "itemData") : nullptr;
        const std::string id = gift ? TextAt(*gift, "giftId").value_or("") : "";
        // A gift without an id is skipped because there would be nothing to remember it by, and it
        // would be given again at every delivery.
        if (item == nullptr || id.empty() || had(id)) {
            continue;
        }
        std::optional<std::int64_t> limit;
        if (const std::optional<std::int64_t> days = IntegerAt(*gift, "limitDays")) {
            // Counted from the delivery, not from a calendar day: `limitDays` 7 expires
            // 604,800,000 ms after `now`. Without `limitDays` the present has no limit.
            limit = now + *days * kDayMilliseconds;
        }
        GrantPresent(player, *item, TextAt(*gift, "reasonMsgId").value_or(""), now, limit);
        given.push_back(Text(id));
        changed = true;
    }
    if (changed) {
        Put(player.belongings, "presentGifts", Json::JsonValue(std::move(given)));
    }
}

std::int64_t WaitingPresentCount(const Player& player, std::int64_t now) {
    const Json::JsonArray* box = ArrayAt(player.belongings, "presentBox");
    return box ? static_cast<std::int64_t>(Waiting(*box, now).size()) : 0;
}

// The caller gets ids rather than pointers, so the list stays usable while ReceivePresent rewrites
// the box between one present and the next.
std::vector<std::int64_t> WaitingPresentIds(const Player& player, std::int64_t now) {
    const Json::JsonArray box = Stored(player, "presentBox");
    std::vector<std::int64_t> ids;
    for (const Json::JsonObject* present : Waiting(box, now)) {
        ids.push_back(IntegerAt(*present, "presentId").value_or(0));
    }
    std::reverse(ids.begin(), ids.end());
    return ids;
}

// The count is stored as text and is only as fresh as this call: a present that expires later
// stays in the badge until the next count. Call it after the changed box has been put back.
void CountPresentBadge(Player& player, std::int64_t now) {
    Put(player.badgeMap, "presentbox", Text(std::to_string(WaitingPresentCount(player, now))));
}

Json::JsonArray PresentPage(const Player& player, const Fixtures& fixtures, std::int64_t now,
                            std::int64_t start, std::int64_t size) {
    const Json::JsonArray box = Stored(player, "presentBox");
    return Page(Waiting(box, now), start, size, [&fixtures](const Json::JsonObject* present) {
        return PresentRecord(fixtures, *present);
    });
}

std::int64_t HistoryCount(const Player& player) {
    const Json::JsonArray* history = ArrayAt(player.belongings, "presentHistory");
    return history ? static_cast<std::int64_t>(history->size()) : 0;
}

// An entry that is not an object becomes an empty record instead of being left out, so positions
// keep matching HistoryCount.
Json::JsonArray HistoryPage(const Player& player, std::int64_t start, std::int64_t size) {
    const Json::JsonArray history = Stored(player, "presentHistory");
    return Page(history, start, size, [](const Json::JsonValue& entry) {
        const Json::JsonObject* record = entry.As<Json::JsonObject>();
        return record ? *record : Json::JsonObject{};
    });
}

// Every refusal returns before anything is changed, so a refused present stays in the box as it
// was. The limit in time is checked before the coin maximum: expired coins answer "Expired" even
// when the wallet is full.
ReceivedPresent ReceivePresent(Player& player, const Fixtures& fixtures, std::int64_t presentId,
                               std::int64_t now) {
    Json::JsonArray box = Stored(player, "presentBox");
    const auto at = std::find_if(box.begin(), box.end(), [presentId](const Json::JsonValue& v) {
        const Json::JsonObject* present = v.As<Json::JsonObject>();
        return present && IntegerAt(*present, "presentId") == presentId;
    });
    if (at == box.end()) {
        return {"AlreadyReceived", {}};
    }
    // A copy, because erasing the element below would destroy it while Record still needs it.
    const Json::JsonObject present = *at->As<Json::JsonObject>();
    if (Expired(present, now)) {
        return {"Expired", {}};
    }
    const Json::JsonObject item = ItemOf(present);
    if (PastCoinLimit(player, item)) {
        return {"UpperLimit", {}};
    }
    ReceivedPresent received{"Success", {}};
    Put(received.receiveData, "presentData", Object(PresentRecord(fixtures, present)));
    GrantItem(player, fixtures, item, received.receiveData);
    // `at` points into the local copy of the box, so it is still valid after GrantItem has changed
    // the player's belongings.
    box.erase(at);
    Put(player.belongings, "presentBox", Json::JsonValue(std::move(box)));
    Record(player, fixtures, present, now);
    // Last, since it counts the stored box, which no longer holds this present.
    CountPresentBadge(player, now);
    return received;
}

}  // namespace localserver
