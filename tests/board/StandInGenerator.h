/*
 * Replaces the block generator in board tests with one that is small and repeatable. Init stores
 * the board's block list, and Update then walks it, removes finished blocks and has new ones made
 * at the same positions through a callback set by the test. Making and changing blocks is left to
 * these callbacks, so SetMaker has to be called before refills can appear. Random characters come
 * from one seeded generator, which means the order of draws is part of a test's result.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockExplosionSize.h"
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/IBlockGenerator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

// The generator's part for board tests: removes dead blocks and refills each lattice cell they
// leave at once with a seeded character, so the board keeps its count. Refill requests are
// counted.
class StandInGenerator final : public IBlockGenerator {
public:
    using Maker = std::function<BlockObject*(int charaIndex, engine::Vec2 at)>;
    using Changer = std::function<void(BlockObject& block, int charaIndex)>;
    using ImmediateChanger = std::function<void(BlockObjectChara& block, int charaIndex)>;
    struct Refill {
        int charaIndex;
        engine::Vec2 at;
    };

    // The sizes are kept by reference and must outlive this object.
    StandInGenerator(const BlockExplosionSize& sizes, int charaNum, std::uint64_t seed)
        : sizes(sizes), charaNum(charaNum), random(seed) {}

    // A callback left empty is skipped: without a maker the dead blocks still go but their cells
    // are not refilled, and without a changer a change request does nothing.
    void SetMaker(Maker maker, Changer changer, ImmediateChanger immediateChanger) {
        make = std::move(maker);
        change = std::move(changer);
        changeNow = std::move(immediateChanger);
    }
    void SetCenter(BlockObject* block) { center = block; }
    const std::vector<Refill>& Refills() const { return refills; }
    int Removed() const { return removed; }
    int RefillRequests() const { return requests; }

    void Init(const BlockManagerParam&, const BlockGameParam&, BlockList& list,
              const BlockTouchInfo&, BlockEffectManager&) override {
        // Update uses this pointer without a check, so Init has to run first.
        blockList = &list;
    }
    void SetDelegete(BlockObject::Callback, BlockObject::Callback) override {}
    void Final() override {}

    void Update(int lastDeleteIndex, float, float) override {
        auto& blocks = blockList->List();
        // The index moves on only when a block stays. Erasing shifts the next block into the
        // current slot, and stepping on would skip it.
        for (std::size_t i = 0; i < blocks.size();) {
            BlockObject* block = blocks[i];
            // A block whose list is still being deleted stays until the list is through.
            if (block->TestFlag(EFlags::Dead) &&
                !block->TestFlag(EFlags::DeadWait | EFlags::Change)) {
                // The position is taken while the block still exists; it is destroyed a few lines
                // below.
                freeCells.push_back(block->Pos());
                // As the real generator: an exploded block shows its explosion as it leaves.
                block->RemoveProc();
                // The entry leaves the list before its object is destroyed, so the list does not
                // hold a pointer to a block that is being torn down.
                blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(i));
                engine::SceneObject::Destroy(&block->Owner());
                ++removed;
            } else {
                ++i;
            }
        }
        // Refilling waits until the walk is over, because Add changes the list being walked. New
        // blocks are therefore first looked at in the next update.
        for (const engine::Vec2 at : freeCells) {
            if (make) {
                // Drawn only when a block will really be made, so a run without a maker does not
                // use up random numbers here.
                const int charaIndex = draw(lastDeleteIndex);
                blockList->Add(make(charaIndex, at));
                refills.push_back({charaIndex, at});
            }
        }
        // The vector is a member and must be emptied, or the next update would fill these cells a
        // second time.
        freeCells.clear();
    }

    bool FirstReplenishBlock(engine::Vec2) override { return true; }
    BlockObject* CenterBlock() const override { return center; }
    BlockObject* BigBlock() const override { return nullptr; }
    const BlockExplosionSize& ExplosionSize() const override { return sizes; }
    void AddCharaBlock(int, int) override {}
    BlockObject* CreateCharaBlock(int, int, int) override { return nullptr; }
    // Just counts the request. The refill itself comes from Update, which goes by the freed cells
    // and takes no notice of bonuses.
    void SetReplenishBlock(BlockObject&, const ReplenishBonusSize&) override { ++requests; }
    void SetBatchReplenish(const ReplenishBonusSize&) override {}
    void ChangeCharaBlock(BlockObject& block, int charaIndex) override {
        if (change) {
            change(block, charaIndex);
        }
    }
    void ChangeCharaBlockImmediate(BlockObjectChara& block, int charaIndex,
                                   GameSortingOrder) override {
        if (changeNow) {
            changeNow(block, charaIndex);
        }
    }
    // Shares its sequence with the refill draws, so an extra call here changes the characters that
    // come later.
    int GetCharaIndexRand() override { return random.Range(0, charaNum); }
    int GetCharaIndex(const std::string&) const override { return -1; }
    void InitBlockLayer(BlockObject&) override {}
    void StopBossCreate() override {}
    void StartFever() override {}
    void EndFever() override {}

private:
    // Leaves out the last tapped character when there is another to take.
    int draw(int excluded) {
        // With no valid character to leave out, or with fewer than two to choose from, the whole
        // range is used. Leaving out the sole character would make the range empty.
        if (excluded < 0 || excluded >= charaNum || charaNum < 2) {
            return random.Range(0, charaNum);
        }
        // Draws from a range one shorter and steps over the gap, so the rest stay equally likely.
        // With 3 characters and 1 left out, the draw is 0 or 1: 0 stays 0, and 1 becomes 2.
        const int drawn = random.Range(0, charaNum - 1);
        return drawn >= excluded ? drawn + 1 : drawn;
    }

    const BlockExplosionSize& sizes;
    int charaNum;
    engine::Random random;
    // Not owned; the blocks in it are destroyed through their scene objects in Update.
    BlockList* blockList = nullptr;
    BlockObject* center = nullptr;
    Maker make;
    Changer change;
    ImmediateChanger changeNow;
    std::vector<engine::Vec2> freeCells;
    std::vector<Refill> refills;
    int requests = 0;
    int removed = 0;
};

}  // namespace Zavel::Scenes::Game::Blocks
