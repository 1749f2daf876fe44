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
        const auto record = Json::JsonConverter::FromJson<T>(plainData, scratch);
        if (!action) {
            return;
        }
        // Handed on as read: a copy of its lists would allocate.
        if (record) {
            action(*record);
        } else {
            action(T{});
        }
    }

private:
    std::function<void(const T&)> action;
    // The texts of one message kind share their shape: each is read over the last.
    Json::JsonValue scratch;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Parsers
