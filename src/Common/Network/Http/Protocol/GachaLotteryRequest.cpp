/*
 * Emits the JSON writer for the gacha lottery request.
 */
#include "Common/Network/Http/Protocol/GachaLotteryRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GachaLotteryRequest&);

}  // namespace Zavel::Common::Json
