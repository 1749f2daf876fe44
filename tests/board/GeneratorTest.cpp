/*
 * Drives a real block generator through first fills, refills, bonus games, boss timing and bomb
 * changes, and reads the outcome from its board list. Make parses the settings and builds the
 * generator on that list; Living and Deleted then set up the board that a refill has to judge.
 * Play time comes in through Update, so StepTo can hold or jump the clock while Run walks it in
 * even steps. A refill is asked for first and its blocks come after a delay. Effects age through
 * their own manager, apart from the play clock.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Scenes/Game/Blocks/BlockGenerator.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockTouchInfo.h"
#include "engine/core/random.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using AddParamType = BlockGeneratorParam::AddParamType;
using Zavel::Common::Master::Data::BossMaster;

// Three characters with equal shares and a single size, so that the tests' counts and sizes can be
// worked out by hand.
const std::string kRates =
    R"([{"CharaIndexRate":1,"SizeRate":[1]},{"CharaIndexRate":1,"SizeRate":[1]},)"
    R"({"CharaIndexRate":1,"SizeRate":[1]}])";

// The generator's settings with the same limits in every mode.
std::string Settings(const std::string& limit, const std::string& rates = kRates) {
    // New blocks start 3 to 4 from the middle, or 2 to 3 in the first fill, and a refill comes
    // 0.25 s after it is asked for.
    return R"({"addLimitInfos":[)" + limit + "," + limit + "," + limit + "," + limit +
           R"(],"replenishAngle":60,"replenishBaseDist":3,"firstReplenishBaseDist":2,)"
           R"("replenishAddDist":1,"replenishDelayTime":0.25,"firstReplenishRates":)" +
           rates + "}";
}

// First at 20 s, then 15 s after the last left; size 3, bursting at 20, bonus 4.
const BossMaster kBoss{"boss01", "", 0, 20, 15, 3, 20, 4, 0};

// The real generator on its own board list, stepped directly at 60 steps a second.
class GeneratorTest : public BlockFixture {
protected:
    void SetUp() override { engine::Random::SeedShared(3); }
    ~GeneratorTest() override {
        // Final runs while the list, touch info and tuning handed to the generator still exist,
        // and a frame is stepped before the members go.
        if (generator) {
            generator->Final();
        }
        harness.StepFrames(1, kDt);
    }

    // May be called again within a test, as the row loops do: the old generator is ended and a
    // frame stepped before the list is cleared and the new one built. Plain effects must be set up
    // before this call, because Init is handed the effect manager of that moment.
    void Make(const std::string& settings,
              BlockGeneratorPlay play = BoardFixtureAccess::TinyPlay()) {
        genTuning = BoardTuning::Parse(TinyTuning::kManager, TinyTuning::Types(), settings);
        touchInfo.Init();
        if (generator) {
            generator->Final();
            harness.StepFrames(1, kDt);
            list.Clear();
        }
        generator = std::make_unique<BlockGenerator>(genTuning.generatorParam, genTuning.typeParams,
                                                     std::move(play));
        generator->Init(genTuning.managerParam, gameParam, list, touchInfo, *effectManager);
        generator->SetDelegete({}, {});
    }
    // The first fill from its first call until it reports done; the calls it took.
    int FirstFill(int most = 100) {
        // Gives -1 once the allowed calls are used up, so a fill that never reports done fails the
        // test instead of hanging it.
        for (int calls = 1; calls <= most; ++calls) {
            if (generator->FirstReplenishBlock({0.0f, 0.0f})) {
                return calls;
            }
        }
        return -1;
    }
    // The first argument is the last tapped character, with -1 for none. The time is absolute, so
    // it may repeat or jump while the step length stays kDt.
    void StepTo(float time) { generator->Update(-1, time, kDt); }
    // Steps from the generator's time up to `until`.
    void Run(float until) {
        // Half a step of slack keeps the last step when repeated adding leaves t slightly above
        // the end. A second call carries on from the elapsed time, so Run(0.3f) after Run(0.2f)
        // adds 0.1 s.
        for (float t = generator->ElapsedTime() + kDt; t <= until + kDt / 2; t += kDt) {
            StepTo(t);
        }
    }
    std::map<int, int> CountByChara() const {
        std::map<int, int> counts;
        for (const BlockObject* block : list.List()) {
            if (block->IsBlockType(EBlockType::Chara)) {
                ++counts[block->CharaIndex()];
            }
        }
        return counts;
    }
    int Count(EBlockType type) const { return list.SearchBlockType(type); }

    // Living character blocks of the given count and summed size, at most 4 each.
    void Living(int count, int summedSize) {
        // The remainder goes to the first blocks: a size of 50 over 28 blocks gives 22 of size 2
        // and 6 of size 1.
        for (int i = 0; i < count; ++i) {
            const int size = summedSize / count + (i < summedSize % count ? 1 : 0);
            generator->CreateCharaBlock(0, i % kCharaNum, size)
                ->InitPos({static_cast<float>(i % 8), static_cast<float>(i / 8)});
        }
    }
    // A block deleted by a tap of `size`, or the last of a chain, that is no longer alive.
    BlockObject& Deleted(bool tap, int size) {
        // A tap's size is kept in the delete record while the block itself has size 1; the last
        // block of a chain carries the size itself.
        BlockObject* block = generator->CreateCharaBlock(0, 0, tap ? 1 : size);
        block->InitPos({-3.0f, 0.0f});
        if (tap) {
            block->SetFlag(EFlags::TapImpact);
            BlockList tapped;
            tapped.Add(block);
            block->LastDelete().SetInfo({}, tapped, size, 0, 99, std::nullopt);
        }
        // Takes the block out of the living count while it stays on the list.
        block->SetFlag(EFlags::ReserveDelete);
        return *block;
    }

    // A boss play with its Center; alerts counts the warnings.
    void MakeBossPlay(const BossMaster& boss) {
        auto play = BoardFixtureAccess::TinyPlay();
        play.mode = BlockGeneratorPlay::EMode::Boss;
        play.boss = boss;
        Make(Settings(R"({"maxBlockNum":12})"), play);
        generator->SetBossEntryEffectCallback([this] { ++alerts; });
        // One call brings just the Center and none of the planned blocks.
        generator->FirstReplenishBlock({0.0f, 0.0f});
    }

    // Effects of every kind as plain effects of `lifeTime` seconds, for the next board made.
    BlockEffectManager& UsePlainEffects(float lifeTime) {
        // A template's place in this vector is its effect kind, by which the tests later look up
        // the pool.
        std::vector<const Effect::EffectObject*> templates;
        for (int kind = 0; kind < BlockEffectManager::EffectNum; ++kind) {
            auto* object = engine::SceneObject::Create("Effect" + std::to_string(kind));
            object->SetActive(false);
            auto* effect = object->AddComponent<Effect::EffectObject>();
            effect->SetTemplate(1, lifeTime, Effect::EffectObject::BaseSortingOrder::BlockFront);
            effect->InitTemplateProperty();
            templates.push_back(effect);
        }
        auto* manager = engine::SceneObject::Create("effects")->AddComponent<BlockEffectManager>();
        manager->SetTemplates(templates);
        manager->Init();
        effectManager = manager;
        return *manager;
    }

    struct BoardFixtureAccess : BoardFixture {
        static BlockGeneratorPlay TinyPlay() { return Play(); }
    };

    BoardTuning genTuning;
    BlockList list;
    BlockTouchInfo touchInfo;
    // Declared after the tuning, list and touch info it is handed, so that it is destroyed before
    // them.
    std::unique_ptr<BlockGenerator> generator;
    int alerts = 0;
};

TEST_F(GeneratorTest, TheFirstFillSharesItsBlocksAndEndsWithThePlan) {
    struct Row {
        const char* what;
        std::string rates;
        int maxBlockNum;
        bool refillCharas;
        std::map<int, int> counts;
        int calls;
    };
    // The counts fit a running total of the shares rounded down: 11 blocks in equal shares give
    // 3.67, 7.33 and 11, cut to 3, 7 and 11, so 3, 4 and 4. The fill takes one call more than its
    // blocks, for the Center.
    const std::vector<Row> rows = {
        {"5, 3, 2 over 12",
         R"([{"CharaIndexRate":5,"SizeRate":[1]},{"CharaIndexRate":3,"SizeRate":[1]},)"
         R"({"CharaIndexRate":2,"SizeRate":[1]}])",
         12,
         true,
         {{0, 6}, {1, 3}, {2, 3}},
         13},
        {"1, 1, 1 over 10", kRates, 10, true, {{0, 3}, {1, 3}, {2, 4}}, 11},
        {"1, 1, 1 over 11", kRates, 11, true, {{0, 3}, {1, 4}, {2, 4}}, 12},
        // Nothing to plan: the fill must still end, not wait for a count it cannot reach.
        {"no refill character", kRates, 10, false, {}, 2},
    };
    for (const auto& row : rows) {
        auto play = BoardFixtureAccess::TinyPlay();
        for (auto& chara : play.charas) {
            chara.isReplenish = row.refillCharas;
        }
        Make(Settings(R"({"maxBlockNum":)" + std::to_string(row.maxBlockNum) + "}", row.rates),
             play);
        EXPECT_EQ(FirstFill(), row.calls) << row.what;
        EXPECT_EQ(CountByChara(), row.counts) << row.what;
        EXPECT_EQ(Count(EBlockType::Center), 1) << row.what;
        EXPECT_EQ(generator->ActiveBlockNum(), list.Count()) << row.what;
        ASSERT_NE(generator->CenterBlock(), nullptr);
        for (const BlockObject* block : list.List()) {
            if (block != generator->CenterBlock()) {
                // 2.5 give or take 0.5 is the first fill's base distance of 2 with an extra of up
                // to 1.
                EXPECT_NEAR(block->Pos().Length(), 2.5f, 0.5f + 1e-4f) << row.what;
            }
        }
    }
}

TEST_F(GeneratorTest, ADueChestTakesAPlannedPlaceAndTheFillStillEnds) {
    auto play = BoardFixtureAccess::TinyPlay();
    play.chests = {{"chest01", "img01", 0.0f, 2}};
    Make(Settings(R"({"maxBlockNum":10})"), play);
    // Still 11 calls: the Center, one chest and 9 of the 10 planned characters.
    EXPECT_EQ(FirstFill(), 11);
    EXPECT_EQ(Count(EBlockType::Chest), 1);
    EXPECT_EQ(Count(EBlockType::Chara), 9) << "the plan's last entry is not used";
    for (const BlockObject* block : list.List()) {
        if (block->IsBlockType(EBlockType::Chest)) {
            EXPECT_EQ(block->Size(),
                      generator->ExplosionSize().GetExplosionSize(EBlockType::Chest) - 1);
        }
    }
}

TEST_F(GeneratorTest, RefillCountsFollowTheLimits) {
    struct Row {
        const char* what;
        bool batch;
        bool tap;
        int deletedSize;
        int alive;
        int aliveSize;
        int made;
    };
    // A tap makes the larger of two numbers: the shortage to the lower count of 30, and its own
    // size held to the room under the size cap of 60. With 28 alive at size 50 that is max(2,
    // min(6, 10)) = 6, and at size 58 it is max(2, min(6, 2)) = 2. With 20 alive the shortage of
    // 10 wins, although just 2 of size are free. A batch with 30 alive has no shortage, so size 56
    // leaves 4 and size 70 leaves none.
    const std::vector<Row> rows = {
        {"a tap of 6 brings its size", false, true, 6, 28, 50, 6},
        {"a tap tops up to the size cap", false, true, 6, 28, 58, 2},
        {"a tap tops up to the lower count", false, true, 6, 20, 58, 10},
        {"a chain tops up to the lower count", false, false, 2, 25, 50, 5},
        {"a chain whose last block explodes brings none", false, false, 5, 25, 50, 0},
        {"a batch over the size cap brings none", true, false, 0, 30, 70, 0},
        {"a batch tops up to the size cap", true, false, 0, 30, 56, 4},
    };
    for (const auto& row : rows) {
        Make(Settings(R"({"maxBlockNum":60,"lowerNum":30,"upperSize":60})"));
        Living(row.alive, row.aliveSize);
        if (row.batch) {
            generator->SetBatchReplenish(std::nullopt);
        } else {
            generator->SetReplenishBlock(Deleted(row.tap, row.deletedSize), std::nullopt);
        }
        const int before = generator->ActiveBlockNum();
        Run(0.2f);
        EXPECT_EQ(generator->ActiveBlockNum(), before) << row.what << ": the delay holds it";
        Run(0.3f);
        EXPECT_EQ(generator->ActiveBlockNum() - before, row.made) << row.what;
    }
}

TEST_F(GeneratorTest, ARefillTakesThePassiveAndItsOwnBonusSize) {
    Make(Settings(R"({"maxBlockNum":60,"lowerNum":30,"upperSize":60})"));
    Skill::SkillPassiveInfo passive;
    Skill::SkillActionParamPassiveReplenishBonus bonus;
    bonus.replenishBonusSize = Skill::SkillParamBase::ArrayInt{{{1, 1}}};
    passive.ReplenishBonusParams.push_back(bonus);
    generator->SkillPassiveInfoChanged(passive);
    Living(27, 27);
    BlockObject& deleted = Deleted(false, 2);
    // 27 living blocks against a lower count of 30 ask for 3 more. The deleted block is still on
    // the list, so the count is taken after it is made, and the new blocks start at that index.
    const int before = list.Count();
    generator->SetReplenishBlock(deleted, Skill::SkillParamBase::ArrayInt{{{2, 1}}});
    Run(0.3f);
    ASSERT_EQ(list.Count() - before, 3);
    for (int i = before; i < list.Count(); ++i) {
        EXPECT_EQ(list.Item(i)->Size(), 4) << "1 + the passive 1 + the refill's 2";
    }
}

TEST_F(GeneratorTest, ALimitedCreationWaitsForARemovalAndDeadBlocksForTheirList) {
    Make(Settings(R"({"maxBlockNum":12})"));
    generator->FirstReplenishBlock({0.0f, 0.0f});
    Living(12, 12);
    EXPECT_EQ(generator->ActiveBlockNum(), 13);
    EXPECT_EQ(generator->CreateCharaBlock(1, -1, 1), nullptr) << "12 and the Center: full";
    BlockObject* dead = list.Item(1);
    // DeadWait holds a dead block on the list. Once it is cleared, the next step removes the block
    // and its place is free for a limited creation.
    dead->SetFlag(EFlags::Dead | EFlags::DeadWait);
    StepTo(kDt);
    EXPECT_TRUE(list.SearchBlock(dead)) << "its deletion list is still going";
    dead->ResetFlag(EFlags::DeadWait);
    StepTo(2 * kDt);
    EXPECT_FALSE(list.SearchBlock(dead));
    EXPECT_EQ(generator->ActiveBlockNum(), 12);
    BlockObject* again = generator->CreateCharaBlock(1, -1, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, dead) << "the pool gives the removed block back";
    EXPECT_FALSE(again->TestFlag(EFlags::Dead)) << "and it comes back clean";
    EXPECT_EQ(again->Size(), 1);
    EXPECT_TRUE(again->Owner().ActiveSelf());
}

TEST_F(GeneratorTest, TheRefillLeavesOutTheLastTappedCharacterByTheModesRule) {
    struct Row {
        bool isReplenishLastBlock;
        bool drawn;
    };
    for (const Row row : {Row{false, false}, Row{true, true}}) {
        // The maximum of 200 keeps 60 creations below the limit; a refused creation gives null,
        // which the loop below does not test for.
        Make(Settings(std::string(R"({"maxBlockNum":200,"isReplenishLastBlock":)") +
                      (row.isReplenishLastBlock ? "true" : "false") + "}"));
        generator->Update(1, 0.0f, kDt);
        bool drawn = false;
        for (int i = 0; i < 60; ++i) {
            // -1 leaves the choice of character to the generator. Once character 1 has come, the
            // short circuit stops further creation.
            drawn = drawn || generator->CreateCharaBlock(1, -1, 1)->CharaIndex() == 1;
        }
        EXPECT_EQ(drawn, row.drawn) << "isReplenishLastBlock " << row.isReplenishLastBlock;
    }
}

TEST_F(GeneratorTest, BonusGameChestsShareTheCountAndAnEmptyListHasNone) {
    Make(Settings(R"({"maxBlockNum":30,"lowerNum":20,"upperSize":60})"));
    // 10 chests over three entries give 3 each, and the one left over goes to the first.
    generator->StartBonusGame({{"a", "", 0.0f, 1}, {"b", "", 0.0f, 1}, {"c", "", 0.0f, 1}}, 10, 2);
    ASSERT_NE(generator->ChestManager(), nullptr);
    EXPECT_EQ(generator->ChestManager()->ChestNum(0), 4);
    EXPECT_EQ(generator->ChestManager()->ChestNum(1), 3);
    EXPECT_EQ(generator->ChestManager()->ChestNum(2), 3);

    Make(Settings(R"({"maxBlockNum":30,"lowerNum":20,"upperSize":0})"));
    generator->StartBonusGame({}, 10, 2);
    EXPECT_EQ(generator->CurrentAddParamType(), AddParamType::Bonus);
    // An empty chest list still switches the mode to Bonus, and the refill brings the empty board
    // up to the lower count of 20.
    generator->SetBatchReplenish(std::nullopt);
    Run(0.3f);
    EXPECT_EQ(Count(EBlockType::Chest), 0);
    EXPECT_EQ(Count(EBlockType::Bonus), 20) << "the refill brings bonus blocks";
}

struct BossEvent {
    int frame;
    bool boss;  // false: the warning
    engine::Vec2 at;
};

TEST_F(GeneratorTest, BossesWarnAndComeOnTheirTimes) {
    MakeBossPlay(kBoss);
    std::vector<BossEvent> events;
    bool warned = false;
    for (int frame = 1; frame <= 66 * 60; ++frame) {
        // The boss is last on the board at play time 50.
        if (frame == 50 * 60 + 1) {
            for (BlockObject* block : list.List()) {
                if (block->IsBlockType(EBlockType::Boss)) {
                    block->SetFlag(EFlags::Dead);
                }
            }
        }
        // Counted before the step, so a rise means that this step brought a boss, which is then
        // last on the list.
        const int bosses = Count(EBlockType::Boss);
        // The time is worked out from the frame number and not added up, so rounding does not
        // build up and events can be compared by exact frame.
        StepTo(static_cast<float>(frame) / 60.0f);
        if (generator->BossWarning() && !warned) {
            events.push_back({frame, false, *generator->BossWarning()});
        }
        // Keeps the state of this step for the next one, so a warning is recorded once however
        // long it stays.
        warned = generator->BossWarning().has_value();
        if (Count(EBlockType::Boss) > bosses) {
            events.push_back({frame, true, list.LastObject()->Pos()});
        }
    }
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].frame, 17 * 60);
    EXPECT_FALSE(events[0].boss);
    EXPECT_NEAR(events[0].at.y, 4.5f, 1e-4f) << "straight above";
    EXPECT_EQ(events[1].frame, 20 * 60);
    EXPECT_TRUE(events[1].boss);
    EXPECT_NEAR(events[1].at.y, 3.0f, 1e-4f) << "from the refill distance above";
    EXPECT_EQ(events[2].frame, 62 * 60) << "15 s after the boss left, less the warning";
    EXPECT_EQ(events[3].frame, 65 * 60);
    EXPECT_NEAR(events[3].at.Length(), 3.0f, 1e-4f);
    EXPECT_EQ(alerts, 2);
    const BlockObject* boss = list.LastObject();
    EXPECT_EQ(boss->Size(), 3);
    EXPECT_EQ(boss->GetExplosionSize(), 20) << "the boss bursts at its maximum";
}

TEST_F(GeneratorTest, TheBossWarningEffectShowsAtItsPlaceUntilTheBossComes) {
    // A life of 10 s outlasts the 3 s warning, so the effect is gone at 20 s only if the generator
    // ends it.
    BlockEffectManager* manager = &UsePlainEffects(10);
    MakeBossPlay(kBoss);
    const auto& warnings = manager->Pools().Pool(static_cast<int>(EEffect::BossEntryEffect));
    for (int frame = 1; frame <= 20 * 60; ++frame) {
        StepTo(static_cast<float>(frame) / 60.0f);
        manager->UpdateState(kDt);
        if (frame == 17 * 60) {
            ASSERT_EQ(warnings.ObjectCount(), 1);
            const engine::Vec3 at = warnings.Objects()[0]->Trans().LocalPosition();
            EXPECT_EQ(at,
                      (engine::Vec3{generator->BossWarning()->x, generator->BossWarning()->y, 0}));
        }
        if (frame == 20 * 60 - 1) {
            EXPECT_EQ(warnings.ObjectCount(), 1) << "it lasts while the warning does";
        }
    }
    EXPECT_EQ(Count(EBlockType::Boss), 1);
    EXPECT_EQ(warnings.ObjectCount(), 0) << "ended as the boss came";
}

// A warning whose effect ends before its boss comes (the effect ran on while the play clock
// stood, as in a skill) is made again with its alert, so the boss never comes unannounced.
TEST_F(GeneratorTest, ABossWarningWhoseEffectEndedEarlyIsMadeAgain) {
    BlockEffectManager& manager = UsePlainEffects(1);
    MakeBossPlay(kBoss);
    const auto& warnings = manager.Pools().Pool(static_cast<int>(EEffect::BossEntryEffect));
    Run(17.1f);
    ASSERT_EQ(alerts, 1);
    ASSERT_EQ(warnings.ObjectCount(), 1);
    const float held = generator->ElapsedTime();
    // 90 steps are 1.5 s, longer than the effect's life of 1 s, while the play clock stays at
    // about 17.1.
    for (int frame = 0; frame < 90; ++frame) {
        StepTo(held);
        manager.UpdateState(kDt);
    }
    EXPECT_EQ(warnings.ObjectCount(), 0);
    EXPECT_FALSE(generator->BossWarning()) << "an ended warning is no longer held";
    EXPECT_EQ(alerts, 1) << "nothing new while the clock stands";
    Run(17.5f);
    EXPECT_EQ(alerts, 2);
    EXPECT_EQ(warnings.ObjectCount(), 1);
    EXPECT_TRUE(generator->BossWarning());
    // Run steps the generator and not the effect manager, so the new effect does not age here and
    // its warning lasts until the boss comes at 20 s.
    Run(20.2f);
    EXPECT_EQ(Count(EBlockType::Boss), 1);
    EXPECT_EQ(alerts, 2) << "one warning a boss while it lasts";
}

TEST_F(GeneratorTest, ABossPlayTimeJumpPastTheWaitWarnsAndBringsTheBossInOneStep) {
    MakeBossPlay(kBoss);
    StepTo(0.0f);
    // 25 is past both 17, when the warning is due, and 20, when the boss is.
    StepTo(25.0f);
    EXPECT_EQ(Count(EBlockType::Boss), 1);
    EXPECT_EQ(alerts, 1);
    EXPECT_FALSE(generator->BossWarning()) << "the warning ends as its boss comes";
}

// Reports sent while it lives.
class Reports {
public:
    // The sender captures this object, so it must stay where it was made; the destructor clears
    // the sender before the messages go.
    Reports() {
        Zavel::Common::Error::ServerLog::Reset();
        Zavel::Common::Error::ServerLog::SetSender(
            [this](const Zavel::Common::Error::ServerLog::Request& r) {
                sent.push_back(r.message);
            });
    }
    ~Reports() { Zavel::Common::Error::ServerLog::SetSender(nullptr); }
    std::vector<std::string> sent;
};

TEST_F(GeneratorTest, ABossPlayWithoutAUsableBossBringsNoBossAndOneReport) {
    Reports reports;
    BossMaster boss = kBoss;
    // A maximum size of 0 makes the boss unusable. Running to 30 s goes well past its entry at 20
    // s, to show that none comes later and the report is not repeated.
    boss.maxSize = 0;
    MakeBossPlay(boss);
    Run(30.0f);
    EXPECT_FALSE(generator->BossInfo());
    EXPECT_EQ(Count(EBlockType::Boss), 0);
    EXPECT_EQ(reports.sent.size(), 1u);
}

TEST_F(GeneratorTest, ARefillWithoutACharacterToDrawMakesNothingAndReportsOnce) {
    Reports reports;
    auto play = BoardFixtureAccess::TinyPlay();
    for (auto& chara : play.charas) {
        chara.isReplenish = false;
    }
    Make(Settings(R"({"maxBlockNum":30,"lowerNum":10,"upperSize":60})"), play);
    // The lower count asks for 10 blocks, yet the failed draw is reported once and not once for
    // each block.
    generator->SetBatchReplenish(std::nullopt);
    Run(0.3f);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(reports.sent.size(), 1u);
    EXPECT_NE(generator->CreateCharaBlock(0, 2, 1), nullptr) << "a named character still comes";
}

TEST_F(GeneratorTest, BombsComeOnlyForThePlaysBombSkillsAndAChangeKeepsTheCount) {
    auto play = BoardFixtureAccess::TinyPlay();
    play.bombs = {BlockBombParam("bomb01", EBombType::Erase, static_cast<int>(EBlockTarget::Chara),
                                 EDeleteSE::Erase, 1.5f, 0, GameScoreType::SkillDelete02)};
    Make(Settings(R"({"maxBlockNum":12})"), play);
    Living(3, 3);
    EXPECT_EQ(generator->CreateBomb("bomb02"), nullptr) << "no such bomb skill";
    BlockObject* block = list.Item(1);
    // An angle other than 0 shows that the bomb takes over the block's rotation as well as its
    // position.
    block->Owner().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    const engine::Vec2 at = block->Pos();
    const int before = generator->ActiveBlockNum();
    BlockObjectBomb* bomb = generator->ChangeBombBlockImmediate(*block, "bomb01");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(generator->ActiveBlockNum(), before);
    EXPECT_EQ(list.Count(), before);
    EXPECT_EQ(bomb->Pos(), at);
    EXPECT_NEAR(bomb->Owner().GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(bomb->ScoreType(), GameScoreType::SkillDelete02);
    EXPECT_EQ(bomb->Size(), 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
