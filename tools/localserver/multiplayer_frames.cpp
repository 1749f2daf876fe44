#include "tools/localserver/multiplayer_frames.h"

#include <stdexcept>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"

namespace localserver {

using Zavel::Common::Network::WebSocket::WebSocketAPI;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;

void MultiplayerFrames::Receive(engine::ByteView message, const OnFrame& onFrame) {
    // On the server's one I/O thread: a long frame in many pieces is appended in place, and
    // only what follows the frames read is moved.
    const bool continuing = !rest.empty();
    rest.insert(rest.end(), message.begin(), message.end());
    std::size_t read = 0;
    try {
        read = WebSocketDataAnalyzer::AnalyzeReceiveData(
            rest, [&](std::string_view apiName, std::string_view json) {
                const std::optional<WebSocketAPI> api =
                    Zavel::Common::Json::EnumFromName<WebSocketAPI>(apiName);
                if (!api) {
                    throw std::invalid_argument("no multiplayer API: " + std::string(apiName));
                }
                onFrame(*api, json);
            });
    } catch (...) {
        rest.clear();
        throw;
    }
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(read));
    partialIsNew = !rest.empty() && (read > 0 || !continuing);
}

}  // namespace localserver
