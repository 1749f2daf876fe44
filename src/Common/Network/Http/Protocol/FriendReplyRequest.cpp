/*
 * Emits the JSON writer for the single friend reply request.
 */
#include "Common/Network/Http/Protocol/FriendReplyRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendReplyRequest&);

}  // namespace Zavel::Common::Json
