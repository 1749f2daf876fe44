#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Scenes/Game/Blocks/BlockGenerator.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockObjectChest.h"
#include "engine/core/random.h"
#include "engine/text/format.h"
#include "tests/board/BlockFixture.h"
#include "tests/board/StandInGenerator.h"
#include "tests/board/TouchDriver.h"

namespace Zavel::Scenes::Game::Blocks {

// A board of the tiny tuning whose blocks sit on a unit lattice: rows top to bottom, one
// character per cell: a digit is that character's block, C the Center, X a chest of 2 hit
// points, B a bomb of bombParam, . empty. The play flow's handlers are the reference ones below,
// and every deletion, size hand-over and refill is written to a trace of rows. The board runs on
// the stand-in generator, or on the real one, which then makes every laid block and refills by its
// rules.
class BoardFixture : public BlockFixture {
protected:
    static constexpr std::uint64_t kSeed = 17;
    enum class EGenerator { StandIn, Real };

    explicit BoardFixture(
        std::unique_ptr<engine::PhysicsDriver> driver = engine::MakeNullPhysicsDriver(),
        std::uint64_t seed = kSeed, EGenerator generatorKind = EGenerator::StandIn)
        : BlockFixture(std::move(driver)), generator(explosionSize, kCharaNum, seed) {
        // The real generator's and the board's own draws come from the shared generator, which
        // is otherwise seeded from the clock: one seed replays the same board every run.
        engine::Random::SeedShared(seed);
        world.SetGravity({0, 0});
        if (generatorKind == EGenerator::Real) {
            realGenerator =
                std::make_unique<BlockGenerator>(tuning.generatorParam, tuning.typeParams, Play());
        }
        generator.SetMaker(
            [this](int charaIndex, engine::Vec2 at) {
                BlockObject* block = Chara(charaIndex, at);
                block->SetUpdateState(board->IsUpdateBlocks());
                trace.push_back(
                    engine::Format("{0} refill {1} chara={2}", frame, name(block), charaIndex));
                return block;
            },
            [this](BlockObject& block, int charaIndex) {
                block.ReserveChange(*charaParams[static_cast<std::size_t>(charaIndex)],
                                    tuning.typeParams.GetParam(EBlockType::Chara));
            },
            [this](BlockObjectChara& block, int charaIndex) {
                block.Init(*charaParams[static_cast<std::size_t>(charaIndex)],
                           tuning.typeParams.GetParam(EBlockType::Chara));
                block.ResetSizeCharas(block.Size());
            });
        board = engine::SceneObject::Create("board")->AddComponent<BlockManager>();
        board->Init(tuning.managerParam, effects,
                    realGenerator ? static_cast<IBlockGenerator&>(*realGenerator) : generator);
        // The stand-in's blocks are the fixture's own and carry these already.
        board->SetDelegete([this](BlockObject& b) { deleted.push_back(&b); },
                           [this](BlockObject& b) { sizeChanged.push_back(&b); },
                           [this](BlockList& list, const ReplenishBonusSize& bonus) {
                               return onDeleteList(list, bonus);
                           });
    }

    // The board goes while its generator is still here: its destroy hook finalises it.
    ~BoardFixture() override {
        engine::SceneObject::Destroy(&board->Owner());
        harness.StepFrames(1, kDt);
    }

    void Lay(const std::vector<std::string>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const char cell = rows[r][c];
                const engine::Vec2 at{static_cast<float>(c), -static_cast<float>(r)};
                BlockObject* block = nullptr;
                if (realGenerator) {
                    layReal(cell, at);
                } else if (cell >= '0' && cell <= '9') {
                    block = Chara(cell - '0', at);
                } else if (cell == 'C') {
                    block = Center(at);
                    generator.SetCenter(block);
                } else if (cell == 'X') {
                    block = MakeBlock<BlockObjectChest>(chestParam, at);
                } else if (cell == 'B') {
                    block = Bomb(at);
                }
                if (block) {
                    name(block);
                    board->GetBlockList().Add(block);
                }
            }
        }
    }

    // The block at lattice cell (column, row).
    BlockObject* At(int column, int row) {
        for (BlockObject* block : board->GetBlockList().List()) {
            if (block->Pos() == Cell(column, row)) {
                return block;
            }
        }
        return nullptr;
    }
    static engine::Vec2 Cell(int column, int row) {
        return {static_cast<float>(column), -static_cast<float>(row)};
    }

    BlockList& Player() { return board->GetSelectList(ESelecter::Player); }

    // The board and the blocks laid from now on show their effects through `manager`.
    void UseEffects(BlockEffectManager& manager) {
        effectManager = &manager;
        board->Init(tuning.managerParam, manager,
                    realGenerator ? static_cast<IBlockGenerator&>(*realGenerator) : generator);
    }

    // A finger over lattice cells: down on the first, through the rest, then up.
    void Chain(const std::vector<engine::Vec2>& cells) {
        TouchDriver touch(*board);
        touch.Down(cells.front());
        for (std::size_t i = 1; i < cells.size(); ++i) {
            touch.Move(cells[i]);
        }
        touch.Up();
    }

    // The play's move state: the first step makes the delete queues, then block updates run.
    void Start() {
        board->UpdateState(kDt);
        board->SetBlockUpdate(true);
    }
    // One frame: the engine (physics, destroyed objects), then the board. Rows carry the frame
    // they happened in; a release between frames carries the frame before it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            harness.StepFrames(1, kDt);
            ++frame;
            board->UpdateState(kDt);
            for (const BlockObject* block : deleted) {
                trace.push_back(engine::Format("{0} delete {1}", frame, Id(block)));
            }
            deleted.clear();
            if (realGenerator) {
                traceNewBlocks();
            }
        }
    }
    // The block nearest a lattice cell, wherever physics moved it.
    BlockObject* Near(int column, int row) {
        BlockObject* nearest = nullptr;
        float best = 0.25f;
        for (BlockObject* block : board->GetBlockList().List()) {
            const float d = (block->Pos() - Cell(column, row)).Length();
            if (d < best) {
                best = d;
                nearest = block;
            }
        }
        return nearest;
    }

    std::string Id(const BlockObject* block) const {
        const auto at = ids.find(block);
        return at == ids.end() ? "?" : at->second;
    }

    // The three characters of the tiny board; character 0 also chains with character 2.
    static BlockGeneratorPlay Play() {
        BlockGeneratorPlay play;
        for (int i = 0; i < kCharaNum; ++i) {
            BlockGeneratorPlay::Chara chara;
            chara.charaId = "chara" + std::to_string(i);
            chara.category = "cat";
            if (i == 0) {
                chara.skillParam.InitActionChange(std::nullopt, {2});
            }
            play.charas.push_back(chara);
        }
        return play;
    }

    // Blocks made, named and not yet in the trace: refills, with the real generator.
    int Refills() const {
        return realGenerator ? realRefills : static_cast<int>(generator.Refills().size());
    }

    StandInGenerator generator;
    std::unique_ptr<BlockGenerator> realGenerator;
    BlockInitParamChest chestParam{base(), gameParam, "chest01", 2};
    // What the bombs laid next do: by default they erase the character blocks they reach.
    BlockBombParam bombParam{"bomb01",
                             EBombType::Erase,
                             static_cast<int>(EBlockTarget::Chara),
                             EDeleteSE::Erase,
                             1.0f,
                             0,
                             GameScoreType::Normal};
    BlockManager* board = nullptr;
    std::vector<std::string> trace;
    int frame = 0;

private:
    BlockObjectBomb* Bomb(engine::Vec2 at) {
        bombParams.push_back(std::make_unique<BlockInitParamBomb>(base(), gameParam, bombParam));
        auto* bomb = MakeBlock<BlockObjectBomb>(*bombParams.back(), at);
        bomb->Init(*bombParams.back(), tuning.typeParams.GetParam(EBlockType::Bomb));
        bomb->UpdateTouchRadius(false);
        return bomb;
    }

    void layReal(char cell, engine::Vec2 at) {
        BlockObject* block = nullptr;
        if (cell >= '0' && cell <= '9') {
            block = realGenerator->CreateCharaBlock(0, cell - '0', 1);
            block->InitPos(at);
        } else if (cell == 'C') {
            realGenerator->FirstReplenishBlock(at);
            block = realGenerator->CenterBlock();
        }
        if (block) {
            block->SetUpdateState(board->IsUpdateBlocks());
            name(block);
            present.insert(block);
        }
    }

    // A pooled block comes back under the same address: what is new is what the last step did
    // not have.
    void traceNewBlocks() {
        const auto& list = board->GetBlockList().List();
        std::unordered_set<const BlockObject*> now(list.begin(), list.end());
        for (const BlockObject* block : list) {
            if (!present.contains(block)) {
                trace.push_back(engine::Format("{0} refill {1} chara={2}", frame, name(block),
                                               block->CharaIndex()));
                ++realRefills;
            }
        }
        present.swap(now);
    }

    std::string name(const BlockObject* block) {
        return ids[block] = engine::Format("b{0}", static_cast<int>(ids.size()));
    }

    // The play flow's delete handler: the Center leaves the list, the last block records the
    // hand-over, and the blocks at explosion size give their bonus.
    std::int64_t onDeleteList(BlockList& list, const ReplenishBonusSize& bonus) {
        bool centerRemoved = false;
        for (int i = list.Count() - 1; i >= 0; --i) {
            BlockObject* block = list.Item(i);
            if (block->IsBlockType(EBlockType::Center)) {
                list.RemoveAt(i);
                block->ResetSelect();
                centerRemoved = true;
            }
        }
        if (list.Count() == 0) {
            return 0;
        }
        const int total = list.CalcSize();
        std::string names;
        for (BlockObject* block : list.List()) {
            if (centerRemoved) {
                block->SetFlag(EFlags::CenterImpact);
            }
            names += " " + Id(block);
        }
        trace.push_back(engine::Format("{0} list n={1} size={2} rensa={3}{4}", frame, list.Count(),
                                       total, board->RensaNum(), names));
        const bool tap = list.SearchTestFlag(EFlags::TapImpact);
        list.LastObject()->LastDelete().SetInfo([this](BlockObject& b) { onLastDelete(b); }, list,
                                                total, board->CheckChainBonus(list.Count()),
                                                board->GetBlockGameParam().SizeMax(), bonus);
        for (BlockObject* block : list.List()) {
            const bool exploding = tap ? block->IsExplosionSize() : block->IsExplosion();
            if (exploding && board->CheckExplosionBonus(*block)) {
                board->ProcExplosionBonus(*block, total, 0, [this](BlockObject& r) {
                    trace.push_back(
                        engine::Format("{0} bonus {1} size={2}", frame, Id(&r), r.Size()));
                });
            }
        }
        return total;
    }

    // The play flow's last-block handler: a chain's last block takes the merged size and stays.
    void onLastDelete(BlockObject& block) {
        auto& record = block.LastDelete();
        if (block.TestFlag(EFlags::TapImpact)) {
            trace.push_back(engine::Format("{0} tap {1}", frame, Id(&block)));
        } else {
            block.SetSizeChain(record.Size(), record.SizeCharas());
            if (block.IsExplosion()) {
                block.SetFlag(EFlags::ChainExplosion);
            }
            if (record.BlockType() == EBlockType::Chara && record.CharaIndex() >= 0) {
                board->ChangeCharaBlock(block, record.CharaIndex());
            }
            trace.push_back(
                engine::Format("{0} merge {1} size={2}", frame, Id(&block), block.Size()));
        }
        board->SetReplenishBlock(block, record.ReplenishBonusSize());
        record.Reset();
    }

    std::unordered_map<const BlockObject*, std::string> ids;
    std::vector<std::unique_ptr<BlockInitParamBomb>> bombParams;
    std::unordered_set<const BlockObject*> present;
    int realRefills = 0;
};

}  // namespace Zavel::Scenes::Game::Blocks
