#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Scenes::DeckEdit {

// The growth items offered for one growth while its item-select dialog is open: what is held,
// what is chosen and the order the auto-select takes them in. T is an ExpGainItemData kind.
template <class T>
class CardEnhanceItemModel {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;
    using ItemMap = Zavel::Common::Json::OrderedMap<std::string, T>;
    // True when the first item is taken before the second.
    using AutoSelectOrder = std::function<bool(const T&, const T&)>;

    struct QtyData {
        std::int32_t selected = 0;
        std::int32_t remaining = 0;
    };

    CardEnhanceItemModel(std::int64_t limitGainExp, ItemMap expItems,
                         const AutoSelectOrder& autoSelectOrder)
        : limitGainExp(limitGainExp), expGainItems(std::move(expItems)) {
        for (const auto& [id, item] : expGainItems) {
            itemDatas.push_back(item.item.value_or(ItemData{}));
            selectedItemQtys.Set(id, 0);
            sortedExpGainItems.push_back(item);
        }
        std::stable_sort(
            itemDatas.begin(), itemDatas.end(),
            [](const ItemData& a, const ItemData& b) { return a.orderNum < b.orderNum; });
        std::stable_sort(sortedExpGainItems.begin(), sortedExpGainItems.end(), autoSelectOrder);
    }

    // Refused once the total has reached the limit: the piece that passes it is the last.
    bool IncreaseSelectedQty(const std::string& itemId) {
        return TotalGainExp() < limitGainExp && changeSelectedItemQty(itemId, 1);
    }
    bool DecreaseSelectedQty(const std::string& itemId) {
        return changeSelectedItemQty(itemId, -1);
    }

    QtyData GetQtyData(const std::string& itemId) const {
        const std::int32_t selected = selectedOf(itemId);
        return {selected, heldOf(itemId) - selected};
    }

    // 64-bit: a strong item times a large count passes 2^31, and a wrapped total would pass the
    // limit check for ever.
    std::int64_t TotalGainExp() const {
        std::int64_t total = 0;
        for (const auto& [id, qty] : selectedItemQtys) {
            const T* item = expGainItems.Find(id);
            total += static_cast<std::int64_t>(item != nullptr ? item->gainExp : 0) * qty;
        }
        return total;
    }

    void ResetSelectedQty() {
        for (const ItemData& item : itemDatas) {
            selectedItemQtys.Set(item.itemId, 0);
        }
    }

    std::int64_t LimitGainExp() const { return limitGainExp; }
    // Ascending by order number: the dialog's order.
    const std::vector<ItemData>& ItemDatas() const { return itemDatas; }
    // Every offered item with its chosen count, 0 for the unchosen: what the request sends.
    const Zavel::Common::Json::OrderedMap<std::string, std::int32_t>& SelectedItemQtys() const {
        return selectedItemQtys;
    }
    const std::vector<T>& SortedExpGainItems() const { return sortedExpGainItems; }

private:
    bool changeSelectedItemQty(const std::string& itemId, std::int32_t change) {
        if (!expGainItems.Contains(itemId)) {
            return false;
        }
        const std::int32_t next = selectedOf(itemId) + change;
        if (next < 0 || next > heldOf(itemId)) {
            return false;
        }
        selectedItemQtys.Set(itemId, next);
        return true;
    }
    std::int32_t selectedOf(const std::string& itemId) const {
        const std::int32_t* qty = selectedItemQtys.Find(itemId);
        return qty != nullptr ? *qty : 0;
    }
    std::int32_t heldOf(const std::string& itemId) const {
        const T* item = expGainItems.Find(itemId);
        return item != nullptr && item->item ? item->item->qty : 0;
    }

    std::int64_t limitGainExp;
    ItemMap expGainItems;
    std::vector<ItemData> itemDatas;
    Zavel::Common::Json::OrderedMap<std::string, std::int32_t> selectedItemQtys;
    std::vector<T> sortedExpGainItems;
};

}  // namespace Zavel::Scenes::DeckEdit
