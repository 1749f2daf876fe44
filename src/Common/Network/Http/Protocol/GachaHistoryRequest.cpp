/*
 * Emits the JSON writer for the gacha history request.
 */
#include "Common/Network/Http/Protocol/GachaHistoryRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GachaHistoryRequest&);

}  // namespace Zavel::Common::Json
