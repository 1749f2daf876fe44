#pragma once

#include <string>
#include <unordered_map>

#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::Master {

// The message master: display texts by message id, merged from the server's
// answers. Entries are added or overwritten, never removed. Main thread only.
class MasterManager {
public:
    static MasterManager& Instance();

    // The text of the id. A missing id gives the empty text, an error log line
    // and one server report per id for the process run.
    std::string GetMessageMasterText(const std::string& id) const;

    // Whether the id is known, with its text in result; no log, no report.
    bool TryGetMessageMasterText(const std::string& id, std::string& result) const;

    // Adds new ids and overwrites the texts of known ones.
    void MergeMessageMaster(
        const Json::OrderedMap<std::string, std::string>& messageMasterDictionary);

private:
    MasterManager() = default;

    std::unordered_map<std::string, std::string> messageMasterMap;
};

}  // namespace Zavel::Common::Master
