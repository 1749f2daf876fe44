/*
 * Emits the JSON writer for the friend remove request.
 */
#include "Common/Network/Http/Protocol/FriendRemoveRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendRemoveRequest&);

}  // namespace Zavel::Common::Json
