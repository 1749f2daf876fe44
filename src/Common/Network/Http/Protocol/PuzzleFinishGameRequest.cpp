#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PuzzleFinishGameRequest&);

}  // namespace Zavel::Common::Json
