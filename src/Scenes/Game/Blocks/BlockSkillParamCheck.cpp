/*
 * Filters the chain indexes of a skill record against the number of characters, building a new
 * record and leaving the input as it was. Kept indexes retain their order and duplicates.
 */
#include "Scenes/Game/Blocks/BlockSkillParamCheck.h"

#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game::Blocks {

BlockSkillParam DropAbsentCharas(const BlockSkillParam& param, int charaIndex, int charaNum) {
    std::vector<int> kept;
    std::string dropped;
    for (int index : param.ChainCharaIndexArray()) {
        // With charaNum 5, indexes 0 to 4 stay, while -1 and 5 are reported as "-1,5".
        if (index >= 0 && index < charaNum) {
            kept.push_back(index);
        } else {
            dropped += (dropped.empty() ? "" : ",") + std::to_string(index);
        }
    }
    if (!dropped.empty()) {
        using Zavel::Common::Error::ServerLog;
        ServerLog::SendError(
            ServerLog::Request::Tag::NotHandleException,
            engine::Format("skill of character {0} names absent characters {1} of {2}", charaIndex,
                           dropped, charaNum),
            ServerLog::ExcludeType::TagAndMessageEqual);
    }
    BlockSkillParam clean;
    clean.InitActionChange(param.DeleteCharaId(), std::move(kept));
    return clean;
}

}  // namespace Zavel::Scenes::Game::Blocks
