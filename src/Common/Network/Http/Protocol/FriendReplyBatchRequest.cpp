/*
 * Emits the JSON writer for the batch friend reply request.
 */
#include "Common/Network/Http/Protocol/FriendReplyBatchRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendReplyBatchRequest&);

}  // namespace Zavel::Common::Json
