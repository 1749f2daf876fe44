#include "Common/Network/Http/Protocol/SettingMigrationExeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::SettingMigrationExeRequest&);

}  // namespace Zavel::Common::Json
