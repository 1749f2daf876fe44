#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zavel::Common::Network::Http::Protocol {
struct CollectionReceiveSceneCardRewardResponse;
}

namespace Zavel::Scenes::Collection {

class ICollectionRewardEventHandler;

// Sends an achievement's receipt and tells every registered chapter view of the answer
// before the caller hears of it.
class CollectionRewardNetMsgManager {
public:
    using Response =
        Zavel::Common::Network::Http::Protocol::CollectionReceiveSceneCardRewardResponse;

    void AddEventHandler(ICollectionRewardEventHandler* handler);
    void RemoveEventHandler(ICollectionRewardEventHandler* handler);
    // `responseHandler` runs on the answer only; a failure goes through the retry dialog.
    void SendReceiveSceneCardCollectionRewardRequest(
        const std::string& partId, const std::string& chapterId, std::int32_t collectNum,
        std::function<void(const Response&)> responseHandler);

    static CollectionRewardNetMsgManager& Instance();
    static void Destroy();
    // For views that outlive the visit's manager: leaves without making a new one.
    static void RemoveIfAlive(ICollectionRewardEventHandler* handler);

private:
    std::vector<ICollectionRewardEventHandler*> handlers;
};

}  // namespace Zavel::Scenes::Collection
