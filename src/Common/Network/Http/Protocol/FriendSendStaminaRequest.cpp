/*
 * Emits the JSON writer for the request that sends stamina.
 */
#include "Common/Network/Http/Protocol/FriendSendStaminaRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendSendStaminaRequest&);

}  // namespace Zavel::Common::Json
