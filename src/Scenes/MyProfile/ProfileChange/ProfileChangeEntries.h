#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scenes/MyProfile/ProfileChange/ProfileChangeOrder.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// The models' ids in the order of their CompareTo; equal ones keep the answer's order.
template <class Model, class IdOf>
std::vector<std::string> SortedEntryIds(const std::vector<Model>& models, SortType sortType,
                                        OrderType orderType, IdOf idOf) {
    std::vector<std::size_t> order(models.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return models[a].CompareTo(models[b], sortType, orderType) < 0;
    });
    std::vector<std::string> ids;
    ids.reserve(order.size());
    for (const std::size_t index : order) {
        ids.push_back(idOf(models[index]));
    }
    return ids;
}

// The model of `id` in `models` (const or not), or null.
template <class Models, class IdOf>
auto FindEntry(Models& models, std::string_view id, IdOf idOf) -> decltype(&models.front()) {
    const auto found =
        std::ranges::find_if(models, [&](const auto& model) { return idOf(model) == id; });
    return found != models.end() ? &*found : nullptr;
}

// The first record of `list` whose key is `id`, copied, or none.
template <class Record, class Key>
auto FirstWith(const std::vector<Record>& list, std::string_view id, Key key)
    -> std::optional<Record> {
    const auto found =
        std::ranges::find_if(list, [&](const Record& record) { return record.*key == id; });
    return found != list.end() ? std::optional<Record>(*found) : std::nullopt;
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
