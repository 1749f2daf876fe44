#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zavel::Scenes::Game::Blocks {

// How a character's skill widens its blocks' chains and names their deletions.
class BlockSkillParam {
public:
    void InitActionChange(std::optional<std::string> deleteCharaId,
                          std::vector<int> chainCharaIndexArray) {
        this->deleteCharaId = std::move(deleteCharaId);
        this->chainCharaIndexArray = std::move(chainCharaIndexArray);
    }
    // None means the block's own character.
    const std::optional<std::string>& DeleteCharaId() const { return deleteCharaId; }
    const std::vector<int>& ChainCharaIndexArray() const { return chainCharaIndexArray; }

private:
    std::optional<std::string> deleteCharaId;
    std::vector<int> chainCharaIndexArray;
};

}  // namespace Zavel::Scenes::Game::Blocks
