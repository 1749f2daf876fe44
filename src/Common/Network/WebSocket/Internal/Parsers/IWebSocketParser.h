#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "Common/Json/JsonConverter.h"

namespace Zavel::Common::Network::WebSocket::Internal::Parsers {

class IWebSocketParser {
public:
    virtual ~IWebSocketParser() = default;
    // Reads the JSON text of one message and hands the record to its handler.
    virtual void ParseAndCall(std::string_view plainData) = 0;
};

template <class T>
class WebSocketParser : public IWebSocketParser {
public:
    explicit WebSocketParser(std::function<void(const T&)> action) : action(std::move(action)) {}

    void ParseAndCall(std::string_view plainData) override {
        const auto record = Json::JsonConverter::FromJson<T>(plainData);
        if (action) {
            action(record ? *record : T{});
        }
    }

private:
    std::function<void(const T&)> action;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Parsers
