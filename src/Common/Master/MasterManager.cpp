/*
 * Serves display texts from one shared hash map: merges fill it, and the two lookups differ in
 * whether a miss is reported.
 */
#include "Common/Master/MasterManager.h"

#include "Common/Error/ServerLog.h"
#include "engine/core/log.h"

namespace Zavel::Common::Master {

MasterManager& MasterManager::Instance() {
    static MasterManager instance;
    return instance;
}

std::string MasterManager::GetMessageMasterText(const std::string& id) const {
    auto it = messageMasterMap.find(id);
    if (it != messageMasterMap.end()) {
        return it->second;
    }
    // The id is part of the text, and reports are excluded by equal tag and message, so a second
    // missing id is not swallowed by the first.
    const std::string text = "message master id not found id=[" + id + "]";
    engine::Log::Error(text);
    Error::ServerLog::SendError(Error::ServerLog::Request::Tag::MessageMasterNotFound, text,
                                Error::ServerLog::ExcludeType::TagAndMessageEqual);
    return {};
}

bool MasterManager::TryGetMessageMasterText(const std::string& id, std::string& result) const {
    auto it = messageMasterMap.find(id);
    if (it == messageMasterMap.end()) {
        // On a miss, result keeps what the caller had in it.
        return false;
    }
    result = it->second;
    return true;
}

void MasterManager::MergeMessageMaster(
    const Json::OrderedMap<std::string, std::string>& messageMasterDictionary) {
    for (const auto& [id, text] : messageMasterDictionary) {
        // A plain insert would keep the old text of a known id.
        messageMasterMap.insert_or_assign(id, text);
    }
}

}  // namespace Zavel::Common::Master
