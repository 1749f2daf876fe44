/*
 * Looks up a stage's setup and the puzzle items in the stage_info fixtures, and keeps the player's
 * own item stock, used free supports and current deck in the belongings. Reads fall back to the
 * authored values until the player has a value stored, and writes touch only the belongings, so
 * the fixtures stay as loaded. The setters check nothing, so callers test stock and supports left
 * before they take any.
 */
#include "tools/localserver/handlers/puzzle_setup.h"

#include <algorithm>
#include <string>

namespace localserver {
namespace {

constexpr const char* kStockKey = "puzzleItemStock";
constexpr const char* kFreeSupportsUsedKey = "freeSupportsUsed";
constexpr const char* kCurrentDeckKey = "currentDeckNo";

// Gives the first object whose field holds exactly type T and equals the wanted value; a field of
// another type is passed over. The pointer leads into the list and lasts only as long as the list
// is unchanged.
template <class T>
const Json::JsonObject* FindBy(const Json::JsonArray* list, std::string_view key, const T& wanted) {
    if (list == nullptr) {
        return nullptr;
    }
    for (const Json::JsonValue& value : *list) {
        const Json::JsonObject* entry = value.As<Json::JsonObject>();
        const Json::JsonValue* field = entry != nullptr ? entry->Find(key) : nullptr;
        if (field != nullptr && field->As<T>() != nullptr && *field->As<T>() == wanted) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

const Json::JsonObject* StageSetup(const Fixtures& fixtures, std::string_view stageId) {
    const Json::JsonObject* stages = ObjectAt(fixtures.stageInfo, "stages");
    return stages != nullptr ? ObjectAt(*stages, stageId) : nullptr;
}

const Json::JsonObject* PuzzleItemRecord(const Fixtures& fixtures, std::string_view itemId) {
    return FindBy(ArrayAt(fixtures.stageInfo, "puzzleItems"), "itemId", std::string(itemId));
}

bool IsPuzzleItemLocked(const Json::JsonObject& setup, std::string_view itemId) {
    const Json::JsonArray* locked = ArrayAt(setup, "lockedItems");
    // A setup without a lockedItems list locks nothing.
    return locked != nullptr &&
           std::any_of(locked->begin(), locked->end(), [itemId](const Json::JsonValue& name) {
               return name.As<std::string>() != nullptr && *name.As<std::string>() == itemId;
           });
}

std::int64_t PuzzleItemStock(const Player& player, const Fixtures& fixtures,
                             std::string_view itemId) {
    const Json::JsonObject* own = ObjectAt(player.belongings, kStockKey);
    const Json::JsonObject* authored = ObjectAt(fixtures.stageInfo, "itemStock");
    // The player's stock replaces the authored one as a whole, not item by item: once it exists,
    // an item missing from it counts as 0 even if the fixtures grant some.
    const Json::JsonObject* stock = own != nullptr ? own : authored;
    return stock != nullptr ? std::max<std::int64_t>(IntegerAt(*stock, itemId).value_or(0), 0) : 0;
}

void SetPuzzleItemStock(Player& player, const Fixtures& fixtures, std::string_view itemId,
                        std::int64_t count) {
    // The first change copies the authored stock, so the other items keep their counts.
    if (ObjectAt(player.belongings, kStockKey) == nullptr) {
        const Json::JsonObject* authored = ObjectAt(fixtures.stageInfo, "itemStock");
        Put(player.belongings, kStockKey,
            Object(authored != nullptr ? *authored : Json::JsonObject{}));
    }
    // The stock is copied, changed and put back whole; the step above ensures there is an object
    // to copy.
    Json::JsonObject stock = *ObjectAt(player.belongings, kStockKey);
    Put(stock, itemId, Integer(count));
    Put(player.belongings, kStockKey, Object(std::move(stock)));
}

std::int64_t FreeSupportsLeft(const Player& player, const Fixtures& fixtures) {
    const std::int64_t granted = IntegerAt(fixtures.stageInfo, "freeSupports").value_or(0);
    const std::int64_t used = IntegerAt(player.belongings, kFreeSupportsUsedKey).value_or(0);
    // The belongings hold the number used, not the number left, so a changed grant takes effect at
    // once: 3 granted and 1 used leaves 2, and a grant cut to 0 gives 0 rather than -1.
    return std::max<std::int64_t>(granted - used, 0);
}

void UseFreeSupport(Player& player) {
    const std::int64_t used = IntegerAt(player.belongings, kFreeSupportsUsedKey).value_or(0);
    Put(player.belongings, kFreeSupportsUsedKey, Integer(used + 1));
}

std::int64_t CurrentDeckNo(const Player& player, const Fixtures& fixtures) {
    // The stored number is returned without checking that the deck still holds a card;
    // SetupCurrentDeckNo makes that check for the setup screen.
    return IntegerAt(player.belongings, kCurrentDeckKey)
        .value_or(IntegerAt(fixtures.stageInfo, "currentDeckNo").value_or(0));
}

void SetCurrentDeckNo(Player& player, std::int64_t deckNo) {
    Put(player.belongings, kCurrentDeckKey, Integer(deckNo));
}

}  // namespace localserver
