#include "Common/Network/Http/Protocol/SettingMigrationResetRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::SettingMigrationResetRequest&);

}  // namespace Zavel::Common::Json
