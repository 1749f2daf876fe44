#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zavel::Common::Resource {

// Lookups of a generated catalogue: its table by value, and its members by name, for callers
// that name members at run time (the sound manager's cue sheets).
template <class Item, class Table>
class CatalogueLookup {
public:
    // Throws std::out_of_range for a value outside the enumeration.
    static std::string GetFileName(Item item) {
        return std::string(Table::Entries.at(static_cast<std::size_t>(item)));
    }
    static std::string_view MemberName(Item item) {
        return Table::Names.at(static_cast<std::size_t>(item));
    }
    static std::optional<Item> FromMemberName(std::string_view name) {
        static const auto byName = [] {
            std::unordered_map<std::string_view, Item> map;
            for (std::size_t i = 0; i < Table::Count; ++i) {
                map.emplace(Table::Names[i], static_cast<Item>(i));
            }
            return map;
        }();
        const auto it = byName.find(name);
        return it == byName.end() ? std::nullopt : std::optional<Item>(it->second);
    }
};

}  // namespace Zavel::Common::Resource
