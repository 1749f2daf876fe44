/*
 * Holds the parsed settings of the block kinds in one list, where a kind's position is its enum
 * value.
 */
#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/BlockTypeParam.h"

namespace Zavel::Scenes::Game::Blocks {

// The type parameters of every kind, indexed by EBlockType.
class BlockTypeParams {
public:
    void Init() {
        for (auto& param : blockTypeParams) {
            param.Init();
        }
    }
    // The index is not checked, so the list needs an entry for the given type; BoardTuning
    // compares Count with BlockTypeCount before it calls this.
    const BlockTypeParam& GetParam(EBlockType blockType) const {
        return blockTypeParams[static_cast<std::size_t>(blockType)];
    }
    int Count() const { return static_cast<int>(blockTypeParams.size()); }

    template <class Self = BlockTypeParams>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("blockTypeParams", &Self::blockTypeParams)};
    }

private:
    std::vector<BlockTypeParam> blockTypeParams;
};

}  // namespace Zavel::Scenes::Game::Blocks
