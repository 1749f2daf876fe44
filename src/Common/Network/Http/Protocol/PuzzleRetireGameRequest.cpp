#include "Common/Network/Http/Protocol/PuzzleRetireGameRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PuzzleRetireGameRequest&);

}  // namespace Zavel::Common::Json
