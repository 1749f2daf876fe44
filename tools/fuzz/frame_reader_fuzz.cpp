// Feeds arbitrary bytes to the multiplayer frame reader. A broken frame may
// be refused with WebSocketFrameError; nothing may crash. The bytes read in
// two pieces, the rest of the first carried over, give the same messages as
// in one, and every message with a known name frames and reads back as itself.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "engine/core/log.h"

namespace {

using namespace Zavel::Common::Network::WebSocket;
using Internal::Analyzer::WebSocketDataAnalyzer;
using Internal::Analyzer::WebSocketFrameError;

using Message = std::pair<std::string, std::string>;

struct Reading {
    std::vector<Message> messages;
    engine::Bytes rest;
    bool refused = false;
};

Reading Read(engine::ByteView data, Reading reading = {}) {
    engine::Bytes joined = std::move(reading.rest);
    joined.insert(joined.end(), data.begin(), data.end());
    try {
        const std::size_t read = WebSocketDataAnalyzer::AnalyzeReceiveData(
            joined, [&](std::string_view name, std::string_view json) {
                reading.messages.emplace_back(std::string(name), std::string(json));
            });
        joined.erase(joined.begin(), joined.begin() + static_cast<std::ptrdiff_t>(read));
        reading.rest = std::move(joined);
    } catch (const WebSocketFrameError&) {
        reading.refused = true;
        reading.rest.clear();
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ByteView input(data, size);
    const Reading whole = Read(input);
    if (whole.rest.size() > size) {
        __builtin_trap();
    }

    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    Reading pieces = Read(input.subspan(0, cut));
    if (!pieces.refused) {
        pieces = Read(input.subspan(cut), std::move(pieces));
    }
    if (pieces.refused != whole.refused ||
        (!whole.refused && (pieces.messages != whole.messages || pieces.rest != whole.rest))) {
        __builtin_trap();
    }

    for (const auto& [name, json] : whole.messages) {
        const std::optional<WebSocketAPI> api =
            Zavel::Common::Json::EnumFromName<WebSocketAPI>(name);
        if (!api || json.size() > WebSocketDataAnalyzer::MaxInflatedBytes / 2) {
            continue;
        }
        const Reading again = Read(WebSocketDataAnalyzer::MakeSendData(*api, json));
        if (again.refused || again.messages != std::vector<Message>{{name, json}} ||
            !again.rest.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
