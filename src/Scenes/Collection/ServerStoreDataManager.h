#pragma once

#include <functional>
#include <set>
#include <string>

namespace Zavel::Common::Network::Http::Protocol {
struct CollectionStoreDisplayedCollectionIdsResponse;
}

namespace Zavel::Scenes::Collection {

// The chapters and chara collections opened with a "new" mark during one visit, reported to
// the server once, when the player leaves.
class ServerStoreDataManager {
public:
    using Response =
        Zavel::Common::Network::Http::Protocol::CollectionStoreDisplayedCollectionIdsResponse;

    void AddDisplayedChapterId(const std::string& chapterId);
    void AddDisplayedCharaCollectionId(const std::string& charaCollectionId);
    bool HasDisplayedCollectionIds() const;
    // `doneHandler` runs on the answer only; a failure goes through the retry dialog.
    void SendStoreDisplayedCollectionIdsMsg(std::function<void(const Response&)> doneHandler) const;

    static ServerStoreDataManager& Instance();
    static void Destroy();

private:
    std::set<std::string> displayedChapterIdSet;
    std::set<std::string> displayedCharaCollectionIdSet;
};

}  // namespace Zavel::Scenes::Collection
