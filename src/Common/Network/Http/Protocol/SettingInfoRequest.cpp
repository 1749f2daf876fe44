#include "Common/Network/Http/Protocol/SettingInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::SettingInfoRequest&);

}  // namespace Zavel::Common::Json
