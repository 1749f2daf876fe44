#include "Common/Network/Http/Protocol/PuzzleContinueGameRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PuzzleContinueGameRequest&);

}  // namespace Zavel::Common::Json
