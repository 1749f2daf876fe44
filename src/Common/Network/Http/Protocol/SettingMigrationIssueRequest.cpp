#include "Common/Network/Http/Protocol/SettingMigrationIssueRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::SettingMigrationIssueRequest&);

}  // namespace Zavel::Common::Json
