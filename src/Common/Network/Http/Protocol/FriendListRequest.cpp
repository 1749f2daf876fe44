/*
 * Emits the JSON writer for the friend list request.
 */
#include "Common/Network/Http/Protocol/FriendListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendListRequest&);

}  // namespace Zavel::Common::Json
