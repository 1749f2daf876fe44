#pragma once

#include <array>

#include "Common/Json/EnumNames.h"
#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/GameScoreType.h"
#include "Scenes/Game/Utility/ObjectList.h"

namespace Zavel::Scenes::Game::Blocks {

// An ordered group of blocks with the board's queries: counts, sizes, random picks, sorts.
class BlockList : public ObjectList<BlockObject*> {
public:
    enum class ESort { None = 0, ascending = 1, descending = 2 };
    friend constexpr auto EnumNames(ESort) {
        using Zavel::Common::Json::EnumName;
        return std::array{EnumName{ESort::None, "None"}, EnumName{ESort::ascending, "ascending"},
                          EnumName{ESort::descending, "descending"}};
    }

    BlockList() = default;
    explicit BlockList(int capacity) { List().reserve(static_cast<std::size_t>(capacity)); }

    int SearchBlockType(EBlockType blockType) const;
    int SearchCharaIndex(int charaIndex) const;
    bool SearchTestFlag(BlockObject::EFlags flag) const;
    bool SearchBlock(const BlockObject* block) const;
    int GetCharaIndexNum() const;
    // Every kind but the Center.
    int CalcSize() const;
    int MinSize() const;
    int MaxSize() const;
    // None from an empty list.
    BlockObject* GetBlockRand() const;
    // At most as many as there are distinct blocks, so the redraw of taken blocks ends.
    void GetBlockListRand(BlockList& randList, int num) const;
    GameScoreType GetGameScoreType() const;
    int CalcAliveCharaBlockNum() const;
    int CalcAliveCharaBlockSize() const;
    // The origin for an empty list.
    engine::Vec3 CalcAveragePos() const;
    void SortDistance(ESort sort, engine::Vec3 baseLocalPos);
    void SortSize(ESort sort);
};

}  // namespace Zavel::Scenes::Game::Blocks
