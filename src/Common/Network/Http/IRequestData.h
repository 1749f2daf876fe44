#pragma once

#include <string>

namespace Zavel::Common::Network::Http {

// A request record of the game API: its path relative to the API's base address.
class IRequestData {
public:
    virtual ~IRequestData() = default;
    virtual std::string GetUrl() const = 0;
};

}  // namespace Zavel::Common::Network::Http
