#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PuzzleStartGameRequest&);

}  // namespace Zavel::Common::Json
