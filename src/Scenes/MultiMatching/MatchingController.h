#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/MultiEntryResponse.h"
#include "Common/Network/WebSocket/Protocol/Data/MatchingUser.h"
#include "Common/Network/WebSocket/Protocol/MatchingDoneReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomInfoReceiveProtocol.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::WebSocket {
class WebSocketClient;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MultiMatching {

class ToMultiMatchingSceneDataPack;

// Finds a room: the entry token from the game server, matching on the matching server with the
// waiting members shown, then the room that matching names, entered and asked for its state.
// Stepped once per frame; the socket handlers only keep what arrived.
class MatchingController : public engine::Component {
public:
    using Client = Zavel::Common::Network::WebSocket::WebSocketClient;
    using RoomInfo = Zavel::Common::Network::WebSocket::Protocol::RoomInfoReceiveProtocol;
    using MatchingUser = Zavel::Common::Network::WebSocket::Protocol::Data::MatchingUser;
    using EntryResponse = Zavel::Common::Network::Http::Protocol::MultiEntryResponse;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    enum class Step {
        Idle,
        Entry,
        MatchingConnect,
        Matching,
        RoomConnect,
        RoomInfoWait,
        Done,
        Failed
    };

    static constexpr const char* UnexpectedErrorText = "予期せぬエラー\nタイトルに戻ります。";

    ~MatchingController() override;

    void StartMatching(std::shared_ptr<ToMultiMatchingSceneDataPack> dataPack,
                       std::vector<engine::Ref<UIText>> memberTextList,
                       std::function<void(const RoomInfo&)> callback);
    // Closes both connections and ends matching; the dialog's OK goes to the Title scene.
    // Only the first error road of a matching is taken.
    void ReplaceToTitleWithErrorDialog(const std::string& dialogMsg);

    const std::shared_ptr<Client>& WebSocketMultiClient() const { return wsMultiClient; }
    const std::optional<EntryResponse>& MultiEntryInfo() const { return multiEntryInfo; }
    Step GetStep() const { return step; }

    void OnUpdate() override;

private:
    std::shared_ptr<Client> makeWebSocketClient(const std::string& url);
    void updateMemberText(const std::vector<MatchingUser>& matchingMemberList);
    void stepMatching();
    // Ends matching once: false when it had already ended.
    bool leaveMatching();
    void dropClients();

    std::vector<engine::Ref<UIText>> memberTextList;
    std::shared_ptr<Client> wsMatchingClient;
    std::shared_ptr<Client> wsMultiClient;
    std::vector<std::shared_ptr<Client>> retired;
    std::optional<EntryResponse> multiEntryInfo;
    std::optional<Zavel::Common::Network::WebSocket::Protocol::MatchingDoneReceiveProtocol>
        matchingDone;
    std::optional<RoomInfo> roomInfo;
    std::function<void(const RoomInfo&)> callback;
    Step step = Step::Idle;
    // Answers arriving after the controller is gone are dropped.
    std::shared_ptr<MatchingController*> alive = std::make_shared<MatchingController*>(this);
};

}  // namespace Zavel::Scenes::MultiMatching
