/*
 * Describes a request to presentBox/list: GetUrl gives the path and Fields names the two numbers
 * that are written as JSON.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PresentBoxListRequest : IRequestData {
    PresentBoxListRequest() = default;
    // In start(start) the inner name is the parameter, not the member. Values are stored as given.
    PresentBoxListRequest(std::int32_t start, std::int32_t size) : start(start), size(size) {}

    std::string GetUrl() const override { return "presentBox/list"; }

    std::int32_t start = 0;
    std::int32_t size = 0;

    template <class Self = PresentBoxListRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("start", &Self::start), Json::Field("size", &Self::size)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
