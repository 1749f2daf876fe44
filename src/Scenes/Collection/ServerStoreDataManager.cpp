/*
 * Collects ids in two sets and posts both in one request. The object holding them is made at the
 * first Instance() and lives until Destroy(), so ids added from different places meet in the same
 * sets.
 */
#include "Scenes/Collection/ServerStoreDataManager.h"

#include <memory>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CollectionStoreDisplayedCollectionIdsRequest.h"
#include "Common/Network/Http/Protocol/CollectionStoreDisplayedCollectionIdsResponse.h"

namespace Zavel::Scenes::Collection {

namespace {

// Instance() and Destroy() share this slot by reference. After Destroy() the next Instance()
// starts with empty sets, and references taken earlier are dangling.
std::unique_ptr<ServerStoreDataManager>& StoreSlot() {
    static std::unique_ptr<ServerStoreDataManager> instance;
    return instance;
}

}  // namespace

// A set ignores repeats: adding the same id twice still sends it once.
void ServerStoreDataManager::AddDisplayedChapterId(const std::string& chapterId) {
    displayedChapterIdSet.insert(chapterId);
}

void ServerStoreDataManager::AddDisplayedCharaCollectionId(const std::string& charaCollectionId) {
    displayedCharaCollectionIdSet.insert(charaCollectionId);
}

bool ServerStoreDataManager::HasDisplayedCollectionIds() const {
    return !displayedChapterIdSet.empty() || !displayedCharaCollectionIdSet.empty();
}

// The request gets copies of the ids, in sorted order. Sending does not clear the sets, so a
// second call would report the same ids again.
void ServerStoreDataManager::SendStoreDisplayedCollectionIdsMsg(
    std::function<void(const Response&)> doneHandler) const {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Protocol::CollectionStoreDisplayedCollectionIdsRequest, Response>(
        Protocol::CollectionStoreDisplayedCollectionIdsRequest(
            std::vector<std::string>(displayedChapterIdSet.begin(), displayedChapterIdSet.end()),
            std::vector<std::string>(displayedCharaCollectionIdSet.begin(),
                                     displayedCharaCollectionIdSet.end())),
        std::move(doneHandler));
}

ServerStoreDataManager& ServerStoreDataManager::Instance() {
    auto& instance = StoreSlot();
    if (!instance) {
        instance = std::make_unique<ServerStoreDataManager>();
    }
    return *instance;
}

void ServerStoreDataManager::Destroy() {
    StoreSlot().reset();
}

}  // namespace Zavel::Scenes::Collection
