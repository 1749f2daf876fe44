/*
 * Describes a request to prop/changeFavorite that carries two lists of 64-bit ids under separate
 * keys.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropChangeFavoriteRequest : IRequestData {
    PropChangeFavoriteRequest() = default;
    // Both parameters have the same type, so swapped arguments still compile: the favorite ids
    // come first. The lists are moved in without a check for ids present in both.
    PropChangeFavoriteRequest(std::vector<std::int64_t> favorite, std::vector<std::int64_t> normal)
        : favorite(std::move(favorite)), normal(std::move(normal)) {}

    std::string GetUrl() const override { return "prop/changeFavorite"; }

    std::vector<std::int64_t> favorite;
    std::vector<std::int64_t> normal;

    template <class Self = PropChangeFavoriteRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("favorite", &Self::favorite),
                          Json::Field("normal", &Self::normal)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
