#include "Common/Network/Http/Protocol/CharaCardUnlockLevelRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::CharaCardUnlockLevelRequestData&);

}  // namespace Zavel::Common::Json
