/*
 * Checks the board's visual effects: which effect a number or block type leads to, how long
 * effects live in their pools, and how they move, fade, pause and follow blocks. The fixture
 * builds a manager over placeholder templates; tests ask it for effects, advance time with Step,
 * and read pool counts and the newest object. The support shot, absorb and mini block tests build
 * their own template objects and drive those effect classes without the fixture's manager.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Common/Json/JsonConverter.h"
#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockEffectTemplates.h"
#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/Blocks/BoardTuning.h"
#include "Scenes/Game/Effect/EffectBigBlockSupport.h"
#include "Scenes/Game/Effect/EffectBlockSprite.h"
#include "Scenes/Game/Effect/EffectBossAbsorb.h"
#include "Scenes/Game/Effect/EffectBossEntry.h"
#include "Scenes/Game/Effect/EffectMask.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "tests/board/BlockFixture.h"
#include "tests/boardview/BoardArtFixture.h"
#include "tools/boardart/board_art.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using Effect::EffectObject;
using Order = EffectObject::BaseSortingOrder;

// An index is that of the last threshold not above the value, and a value below the first one
// still gives 0. The second half feeds the parser faulty lists and looks at the message of each
// refusal.
TEST(BlockEffectParamTest, ThresholdsPickTheLastReachedAndBadListsAreRefused) {
    const auto param = BlockEffectParam::Make({5, 10, 20}, {5, 10, 20}, {}, {1, 1.2f, 1.5f});
    // With thresholds 5, 10 and 20, the value 9 has reached only the 5 and gives 0, 10 gives 1,
    // and 99 stays at 2.
    for (auto [value, index] : {std::pair{1, 0}, {5, 0}, {9, 0}, {10, 1}, {20, 2}, {99, 2}}) {
        EXPECT_EQ(param.GetCrashEffectIndex(value), index) << value;
        EXPECT_EQ(param.CalcGetSizeEffectIndex(value), index) << value;
    }
    EXPECT_EQ(param.CalcAddSizeEffectIndex(50), 0) << "no thresholds";
    // 99 has reached the last threshold, so the last of the three scales, 1.5, applies.
    EXPECT_FLOAT_EQ(param.CalcDispChainScale(99), 1.5f);

    struct Bad {
        const char* json;
        const char* names;
    };
    // The rows hold four crash thresholds, a falling list, two scales beside three thresholds, no
    // scales at all, and a string where a list belongs. names is the text the error must contain.
    const Bad bad[] = {
        {R"({"crashEffectSize":[1,2,3,4],"dispChainEffectScale":[1]})", "crashEffectSize"},
        {R"({"addSizeEffectSize":[5,1],"dispChainEffectScale":[1]})", "addSizeEffectSize"},
        {R"({"getSizeEffectSize":[1,5,9],"dispChainEffectScale":[1,1]})", "dispChainEffectScale"},
        {R"({"crashEffectSize":[1]})", "dispChainEffectScale"},
        {R"({"crashEffectSize":"x"})", "unreadable"},
    };
    for (const Bad& b : bad) {
        try {
            BlockEffectParam::Parse(b.json);
            // Reached when Parse did not throw. The failure is recorded and the loop goes on, so
            // one accepted row does not hide the rows after it.
            ADD_FAILURE() << b.json << " was taken";
        } catch (const BoardTuningError& e) {
            EXPECT_NE(std::string(e.what()).find(b.names), std::string::npos) << e.what();
            // The message has to carry the file's name as well as the faulty field, so that a bad
            // content file can be found from the error alone.
            EXPECT_NE(std::string(e.what()).find(BlockEffectParam::File), std::string::npos);
        }
    }
    const auto text = engine::ReadAllText(engine::AppPaths::ContentDirectory() / "board" /
                                          BlockEffectParam::File);
    // ASSERT and not EXPECT, because the next line dereferences text. The content file itself must
    // parse, not just the lists written here.
    ASSERT_TRUE(text);
    EXPECT_NO_THROW(BlockEffectParam::Parse(*text));
}

// The board's effect manager with the placeholder templates, over blocks of the tiny board. The
// visible world is 10 × 10 units around the origin.
class BlockEffectsTest : public BlockFixture {
protected:
    BlockEffectsTest() {
        dress = BlockTemplates::MakeDress(nullptr);
        AddBoardArt();
        auto* loader = Zavel::Common::Resource::ResourceCollectLoader::Instance();
        // The sprites are created after AddBoardArt and before ClearCache, and the character
        // params receive their sets before any test makes a block from them.
        textures.CreateBlockSprite({"c1", "c2", "c3"}, {"b1"}, std::nullopt, {});
        for (int i = 0; i < kCharaNum; ++i) {
            charaParams[static_cast<std::size_t>(i)]->SetSpriteSet(&textures.GetBlockSpriteSet(i));
        }
        manager = MakeBoardEffects(param);
        loader->ClearCache();

        // Orthographic size 5 is half the visible height and the screen is square, so the edges
        // lie at -5 and 5 on both axes. The test of numbers kept inside the screen counts on these
        // edges.
        engine::Screen::SetSize(500, 500);
        engine::SceneObject::Create("camera")->AddComponent<engine::Camera>()->SetOrthographicSize(
            5);
        EffectObject::StaticInit();
        manager->Init();
        // Clearing the logs last lets a test count errors from its own actions, without those of
        // the setup.
        harness.ClearLogs();
    }

    int Active(EEffect kind) { return manager->Pools().Pool(static_cast<int>(kind)).ObjectCount(); }
    // Takes the back of the pool's list as the latest object, or null when the pool has nothing
    // active.
    EffectObject* Newest(EEffect kind) {
        const auto& list = manager->Pools().Pool(static_cast<int>(kind)).Objects();
        return list.empty() ? nullptr : list.back();
    }
    // Drives the manager directly and not through harness frames, so effect time moves by exactly
    // dt times frames.
    void Step(float dt = kDt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            manager->UpdateState(dt);
        }
    }

    BlockTextureManager textures;
    // The two size lists have three thresholds, the gain list just two, 2 and 4. The kinds, scales
    // and indexes expected in the tests below follow from these numbers.
    BlockEffectParam param =
        BlockEffectParam::Make({5, 10, 20}, {5, 10, 20}, {2, 4}, {1, 1.2f, 1.5f});
    BlockEffectManager* manager = nullptr;
};

// Each dynamic_cast checks that the template at a kind's index is of the class the manager's calls
// for that kind need; a list in the wrong order would show up here.
TEST_F(BlockEffectsTest, OneTemplatePerKindOfTheExpectedClass) {
    // The kind's number is the pool index, so the pool count has to match before any kind is
    // created.
    ASSERT_EQ(manager->Pools().PoolNum(), BlockEffectManager::EffectNum);
    for (EEffect kind : {EEffect::GetSizeSmall, EEffect::GetSizeBig, EEffect::AddSizeNormal}) {
        EXPECT_TRUE(dynamic_cast<Effect::EffectNumberSprite*>(manager->Create(kind)));
    }
    EXPECT_TRUE(dynamic_cast<Effect::EffectNumberSpriteChain*>(manager->Create(EEffect::ChainNum)));
    EXPECT_TRUE(dynamic_cast<Effect::EffectMask*>(manager->Create(EEffect::BigBlock)));
    EXPECT_TRUE(dynamic_cast<Effect::EffectAnimator*>(manager->Create(EEffect::BossDamageEffect)));
    EXPECT_TRUE(dynamic_cast<Effect::EffectBossEntry*>(manager->Create(EEffect::BossEntryEffect)));
    // A burst lives as long as its particles, whatever its template says.
    auto* crash = dynamic_cast<Effect::EffectParticle*>(manager->Create(EEffect::CrashFew));
    ASSERT_TRUE(crash);
    EXPECT_FLOAT_EQ(crash->LifeTime(), 0.4f);
    EXPECT_TRUE(harness.LogsOfType(engine::LogType::Error).empty());

    // A list that is not one per kind shows nothing rather than the wrong effects.
    auto* other = engine::SceneObject::Create("other")->AddComponent<BlockEffectManager>();
    // One template stands where EffectNum are expected. Init must log a single error and leave the
    // manager uninitialised, and the display calls after it must then do nothing, with no chain
    // counter made.
    other->SetTemplates({manager->Create(EEffect::CrashFew)});
    other->Init();
    EXPECT_FALSE(other->IsInit());
    EXPECT_EQ(harness.LogsOfType(engine::LogType::Error).size(), 1u);
    auto* block = Chara(0, {0, 0});
    other->DispCrash(*block);
    other->DispChainNum(*block, 3, 99);
    other->UpdateState(kDt);
    EXPECT_EQ(other->ChainCounter(), nullptr);
}

// The chain's crash index selects few, normal or many, unless the block's type names a crash
// effect itself. The bomb row uses index 2, which would otherwise mean CrashMany, to show that the
// type wins.
TEST_F(BlockEffectsTest, CrashesAndExplosionsByTypeAndChainSize) {
    auto* block = Chara(0, {1, 2});
    auto* bomb = Other(EBlockType::Bomb, {3, 0});
    // A kind that names its own crash shows it whatever the chain.
    auto bombType = Zavel::Common::Json::JsonConverter::FromJson<BlockTypeParam>(
        R"({"effectCrash":"CrashBomb","effectExplosion":"CrashBomb","mass":[1]})");
    ASSERT_TRUE(bombType);
    bombType->Init();
    // The bomb is initialised a second time so that it works with the type parsed above. That type
    // lives in this test's scope and stays alive while the bomb is used.
    bomb->Init(*otherParams.back(), *bombType);
    struct Case {
        BlockObject* block;
        int crashIndex;
        EEffect shown;
    };
    const Case cases[] = {{block, 0, EEffect::CrashFew},
                          {block, 1, EEffect::CrashNormal},
                          {block, 2, EEffect::CrashMany},
                          {bomb, 2, EEffect::CrashBomb}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        c.block->CrashEffectIndex(c.crashIndex);
        // The count is compared with the one before the call, so a row does not depend on which
        // bursts from earlier rows are still playing.
        const int before = Active(c.shown);
        manager->DispCrash(*c.block);
        ASSERT_EQ(Active(c.shown), before + 1);
        const engine::Vec2 at = c.block->Pos();
        EXPECT_EQ(Newest(c.shown)->Trans().LocalPosition(), (engine::Vec3{at.x, at.y, 0}));
    }
    manager->DispExplosion(*block);
    EXPECT_EQ(Active(block->TypeParam().EffectExplosion()), 1);
    // 12 lies between the thresholds 10 and 20, which gives index 1.
    EXPECT_EQ(manager->GetCrashEffectIndex(12), 1);
    // Every burst ends by its particles' time and goes back.
    Step(0.1f, 7);
    for (EEffect kind :
         {EEffect::CrashFew, EEffect::CrashNormal, EEffect::CrashBomb, EEffect::CrashExplosion}) {
        EXPECT_EQ(Active(kind), 0) << static_cast<int>(kind);
    }
}

// Number effects are chosen by threshold from the size or the gain, and IntoScreen then shifts a
// number by half its text size so that no digit is cut off.
TEST_F(BlockEffectsTest, SizesPickTheirKindAndAreKeptInsideTheScreen) {
    struct Case {
        bool add;
        int value;
        EEffect kind;
    };
    // Sizes use 5, 10 and 20: 1 is small, 10 normal, 99 big. Gains use 2 and 4: 1 is small, 4
    // normal, and 40 stays normal because there is no third step.
    const Case cases[] = {{false, 1, EEffect::GetSizeSmall},
                          {false, 10, EEffect::GetSizeNormal},
                          {false, 99, EEffect::GetSizeBig},
                          {true, 1, EEffect::AddSizeSmall},
                          {true, 4, EEffect::AddSizeNormal},
                          {true, 40, EEffect::AddSizeNormal}};  // two gain thresholds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto* number = c.add ? manager->DispAddSizeAt({0, 0, 0}, c.value)
                             : manager->DispGetSizeAt({0, 0, 0}, c.value);
        // The returned number must be the newest object in the expected kind's pool, which shows
        // that the right template was used and not merely the right value.
        ASSERT_EQ(number, Newest(c.kind));
        EXPECT_EQ(number->GetValue(), c.value);
    }
    // Seven digits 0.2 wide and 0.28 high, near the right and the top edge.
    auto* wide = static_cast<Effect::EffectNumberSprite*>(
        manager->Create(EEffect::GetSizeNormal, {4.9f, 4.95f, 0}));
    // The number is set before IntoScreen because the text width depends on its digits: 7 × 0.2 =
    // 1.4. Half of that is 0.7, so x moves from 4.9 to 4.3; half the height is 0.14, so y moves
    // from 4.95 to 4.86.
    wide->SetNumber(1234567);
    wide->IntoScreen();
    EXPECT_NEAR(wide->Number()->TextWidth(), 1.4f, 1e-4f);
    EXPECT_NEAR(wide->Trans().LocalPosition().x, 5 - 0.7f, 1e-4f);
    EXPECT_NEAR(wide->Trans().LocalPosition().y, 5 - 0.14f, 1e-4f);
}

// One counter serves a whole chain. It shows the capped number but compares the real total, so a
// long chain keeps moving it after the shown number has stopped growing.
TEST_F(BlockEffectsTest, TheChainCounterMovesOnlyWhenTheUncappedTotalChanges) {
    // Three steps of 0.05 s are enough for the rise to finish, so positions read afterwards are
    // final ones.
    auto riseEnd = [&] { Step(0.05f, 3); };
    manager->DispChainNumAt({1, 1, 0}, 3, 99);
    auto* counter = manager->ChainCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetValue(), 3);
    riseEnd();
    // The finished rise is 0.35 above the given point: 1 + 0.35 = 1.35.
    EXPECT_NEAR(counter->Trans().LocalPosition().y, 1.35f, 1e-4f);

    // The same number again: no new rise, the counter stays where it rose to.
    manager->DispChainNumAt({2, -1, 0}, 3, 99);
    riseEnd();
    // x is still 1 although the call gave 2, so a repeated total ignores the new place altogether.
    EXPECT_NEAR(counter->Trans().LocalPosition().x, 1, 1e-4f);
    EXPECT_NEAR(counter->Trans().LocalPosition().y, 1.35f, 1e-4f);

    // Past the cap: the cap's number and scale, but each change of the total still moves it.
    manager->DispChainNumAt({2, -1, 0}, 150, 99);
    EXPECT_EQ(counter->GetValue(), 99);
    // RealNum keeps the uncapped 150 while GetValue gives the cap, 99.
    EXPECT_EQ(counter->RealNum(), 150);
    EXPECT_FLOAT_EQ(counter->Number()->SpriteRoot()->GetTransform().LocalScale().x, 1.5f);
    riseEnd();
    // 150 and 151 both show as 99. The step from one real total to the next is the sole sign that
    // the counter should move to the new block.
    manager->DispChainNumAt({-2, 0, 0}, 151, 99);
    EXPECT_EQ(counter->GetValue(), 99);
    riseEnd();
    EXPECT_NEAR(counter->Trans().LocalPosition().x, -2, 1e-4f);
    EXPECT_NEAR(counter->Trans().LocalPosition().y, 0.35f, 1e-4f);
    // After four calls there is still one object in the pool: the counter is reused and not
    // created anew.
    EXPECT_EQ(Active(EEffect::ChainNum), 1);

    // The touch ends: the counter goes at the next step, and the next one is a fresh counter.
    manager->ResetChainNum();
    // The manager lets go of the counter at once, although its object stays in the pool until the
    // next step. A new chain can therefore not pick up the old counter.
    EXPECT_EQ(manager->ChainCounter(), nullptr);
    Step();
    EXPECT_EQ(Active(EEffect::ChainNum), 0);
    manager->DispChainNumAt({0, 0, 0}, 150, 99);
    ASSERT_NE(manager->ChainCounter(), nullptr);
    EXPECT_EQ(manager->ChainCounter()->RealNum(), 150);
    // No step has run since the call, so the counter still stands at the bottom of its rise.
    EXPECT_EQ(manager->ChainCounter()->Trans().LocalPosition(), (engine::Vec3{0, 0, 0}))
        << "a fresh counter rises anew even for the same total";
}

// The influence effect and the mask read the block's transform at each step, so a change to the
// block shows up one Step later.
TEST_F(BlockEffectsTest, SizeChangeAndInfluenceFollowTheBlockAndTheBigBlockIsMasked) {
    auto* block = Chara(1, {1, 1});
    // InvalidOrder means that the caller gives no order of its own, and the effect falls back to
    // EffectBlockFront. The second call passes 300, which is taken as it is.
    manager->DispSizeChange(*block, GameSortingOrder::InvalidOrder);
    auto* kept = Newest(EEffect::SizeChange);
    auto* ring = kept->Owner().GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(ring->SortingOrder(), static_cast<int>(GameSortingOrder::EffectBlockFront));
    manager->DispSizeChange(*block, static_cast<GameSortingOrder>(300));
    EXPECT_EQ(Newest(EEffect::SizeChange)
                  ->Owner()
                  .GetComponentInChildren<engine::SpriteRenderer>()
                  ->SortingOrder(),
              300);
    manager->DispInfluence(*block);
    block->Owner().GetTransform().SetLocalPosition({2, 0, 0});
    Step();
    EXPECT_EQ(Newest(EEffect::InfluenceBlock)->Trans().LocalPosition(), (engine::Vec3{2, 0, 0}));

    auto* big = Chara(2, {0, -2});
    manager->DispBigBlockEffect(*big);
    auto* mask = static_cast<Effect::EffectMask*>(Newest(EEffect::BigBlock));
    ASSERT_NE(mask, nullptr);
    // The mask carries the same sprite as the block's base, so its shape matches the block it
    // covers.
    EXPECT_EQ(mask->Mask()->GetSprite(), big->Sprite().GetSpriteBase());
    big->Owner().GetTransform().SetLocalScale({2, 2, 1});
    big->Owner().GetTransform().SetLocalEulerAngles({0, 0, 30});
    // Scale and turn are read from different objects: the scale from the effect's own transform,
    // the turn from the object that holds the mask.
    Step();
    EXPECT_EQ(mask->Trans().LocalScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_NEAR(mask->Mask()->Owner().GetTransform().EulerAngles().z, 30, 1e-3f);
    // Releasing takes effect without a step, unlike the chain counter's reset.
    manager->ReleaseBigBlockEffect();
    EXPECT_EQ(Active(EEffect::BigBlock), 0);
}

// Movie mode must both hide the warning and stop its clock. Hiding alone would let it run out
// unseen during the movie.
TEST_F(BlockEffectsTest, TheBossWarningHidesAndStopsInMovieModeWithItsFrontOnTheUILayer) {
    auto* warning =
        static_cast<Effect::EffectBossEntry*>(manager->Create(EEffect::BossEntryEffect));
    // The two pictures are found by child index, the ring at 0 and the front at 1, so the template
    // has to keep its children in that order.
    auto* front = warning->Owner().Child(1)->GetComponent<engine::SpriteRenderer>();
    auto* ring = warning->Owner().Child(0)->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(front->SortingOrder(), static_cast<int>(GameSortingOrder::EffectUIFront));
    EXPECT_EQ(ring->SortingOrder(), static_cast<int>(GameSortingOrder::EffectBlockFront));
    Step(0.5f);
    manager->SetMovie(true);
    EXPECT_FALSE(front->Enabled());
    EXPECT_FALSE(warning->GetAnimator()->Enabled());
    // Two seconds pass in movie mode while the timer stays at 0.5. After movie mode ends, the next
    // half second takes it to 1.0.
    Step(0.5f, 4);
    EXPECT_FLOAT_EQ(warning->Timer(), 0.5f);
    manager->SetMovie(false);
    EXPECT_TRUE(front->Enabled());
    EXPECT_TRUE(warning->GetAnimator()->Enabled());
    Step(0.5f);
    EXPECT_FLOAT_EQ(warning->Timer(), 1.0f);
    // The generator force-ends it when the boss comes.
    warning->ForceEnd();
    // The pool is read after a further step, by which time the ended effect must have gone back.
    Step();
    EXPECT_EQ(Active(EEffect::BossEntryEffect), 0);
}

// The shot flies a curve through one bend point. The table checks where the bend lies, and the
// part after it checks the position along the curve and the arrival callback.
TEST_F(BlockEffectsTest, TheSupportShotBowsRightOfItsFlightAndArrivesOnce) {
    auto* holder = engine::SceneObject::Create("Support");
    // The object stays inactive until its particles, component and template values are in place,
    // so it is first activated complete.
    holder->SetActive(false);
    engine::ParticleSettings settings;
    settings.duration = 0.5f;
    holder->AddComponent<engine::ParticleSystem>(settings);
    auto* shot = holder->AddComponent<Effect::EffectBigBlockSupport>();
    shot->SetTemplate(1, 1, Order::UIFront);
    shot->InitTemplateProperty();
    holder->SetActive(true);

    struct Case {
        engine::Vec3 start, goal;
        float pow;
        engine::Vec3 mid;
    };
    // The bend is the middle of the flight moved by pow to its right: (2, 0) becomes (2, -1). The
    // expected x is never beyond the goal's: in the third row 0.5 + 9/√10 is about 3.35 and
    // becomes 1, and in the second -2 becomes -4. The last row has no direction, so there is
    // nothing to move.
    const Case cases[] = {{{0, 0, 0}, {4, 0, 0}, 1, {2, -1, 0}},
                          {{0, 0, 0}, {-4, 0, 0}, 1, {-4, 1, 0}},
                          {{0, 0, 0}, {1, 3, 0}, 3, {1, 1.5f - 3 / std::sqrt(10.0f), 0}},
                          {{2, 2, 5}, {2, 2, 0}, 1, {2, 2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal.x);
        shot->SetMidVerticalVecPow(c.pow);
        shot->SetStartGoalPos(c.start, c.goal);
        EXPECT_NEAR(shot->MidPos().x, c.mid.x, 1e-4f);
        EXPECT_NEAR(shot->MidPos().y, c.mid.y, 1e-4f);
        // z is dropped even when the start has one, as in the last row, whose start lies at z 5.
        EXPECT_EQ(shot->MidPos().z, 0);
    }
    // Start and goal the same: no line of flight, it sits at the goal.
    shot->Init();
    shot->UpdateProc(0.5f);
    EXPECT_EQ(shot->Trans().LocalPosition(), (engine::Vec3{2, 2, 0}));

    shot->SetMidVerticalVecPow(1);
    shot->SetStartGoalPos({0, 0, 0}, {4, 0, 0});
    int arrivals = 0;
    engine::Vec3 arrived;
    shot->SetEndCallback([&](engine::Vec3 at) {
        ++arrivals;
        arrived = at;
    });
    // Init comes after the start and goal are set and puts the flight's time back to zero, since
    // the shot has already flown once above.
    shot->Init();
    shot->UpdateProc(0.5f);  // halfway: p² = 0.25
    // With p² = 0.25 on a curve from (0, 0) over (2, -1) to (4, 0), x is 2 × 0.25 × 0.75 × 2 +
    // 0.0625 × 4 = 1, and y is 2 × 0.25 × 0.75 × -1 = -0.375.
    EXPECT_NEAR(shot->Trans().LocalPosition().x, 1, 1e-4f);
    EXPECT_NEAR(shot->Trans().LocalPosition().y, -0.375f, 1e-4f);
    shot->EndCallback();
    // A second call must not report again; whoever counts arrivals would otherwise count one shot
    // twice.
    shot->EndCallback();
    EXPECT_EQ(arrivals, 1);
    // The callback gets the goal and not the current place, which is still (1, -0.375) at this
    // moment.
    EXPECT_EQ(arrived, (engine::Vec3{4, 0, 0}));
}

// The particles are played once per listed speed, and the fade is spread over the total time of
// all these runs.
TEST_F(BlockEffectsTest, TheAbsorbRunsThroughItsSpeedsWhileFadingOut) {
    auto* holder = engine::SceneObject::Create("Absorb");
    holder->SetActive(false);
    engine::ParticleSettings settings;
    settings.duration = 1;
    holder->AddComponent<engine::ParticleSystem>(settings);
    auto* absorb = holder->AddComponent<Effect::EffectBossAbsorb>();
    absorb->InitTemplateProperty();
    // An empty list, a zero and a negative speed are refused; a run's time is the duration divided
    // by its speed, which needs a speed above zero.
    for (const std::vector<float>& bad : {std::vector<float>{}, {1, 0}, {-2}}) {
        EXPECT_THROW(absorb->SetSpeed(bad), std::invalid_argument) << bad.size();
    }
    // A duration of 1 s takes 1 s at speed 1 and 0.5 s at speed 2, 1.5 s in all. That is the
    // divisor in the expected alpha, and the speed changes after the first second.
    absorb->SetSpeed({1, 2});
    holder->SetActive(true);
    const auto& system = *absorb->Particles()[0].Get();
    struct Row {
        float at;  // seconds since activation
        float speed;
        float alpha;
    };
    float t = 0;
    // At 1.1 s the second run is on and alpha is 1 - 1.1 / 1.5, about 0.27. The row at 3 s shows
    // that the last speed and the zero alpha hold after the end.
    for (const Row& row : {Row{0.5f, 1, 1 - 0.5f / 1.5f}, Row{1.1f, 2, 1 - 1.1f / 1.5f},
                           Row{1.5f, 2, 0}, Row{3, 2, 0}}) {
        // t is a sum of rounded 0.1 steps. Without the small margin, a sum just short of row.at
        // would cause one step too many.
        while (t < row.at - 1e-4f) {
            absorb->Absorb(0.1f);
            t += 0.1f;
        }
        EXPECT_FLOAT_EQ(absorb->CurrentSpeed(), row.speed) << row.at;
        EXPECT_NEAR(system.StartColor().a, row.alpha, 1e-4f) << row.at;
    }
    EXPECT_FLOAT_EQ(system.SimulationSpeed(), 2);
    // A reuse starts over; paused particles hold the fade.
    holder->SetActive(false);
    holder->SetActive(true);
    absorb->SetPause(true);
    absorb->Absorb(1);
    // Had the paused second counted, alpha would be about 0.33 here.
    EXPECT_NEAR(system.StartColor().a, 1, 1e-4f);
}

// A mini block flies to a target that can itself change: while the target block's own mini block
// is in flight, the chaser heads for that one, and afterwards for the block again.
TEST_F(BlockEffectsTest, MiniBlocksChaseEachOtherDownAChain) {
    auto* a = Chara(0, {0, 0});
    auto* b = Chara(0, {2, 0});
    auto* c = Chara(0, {4, 0});
    Blocks::BlockMiniInfo infoB, infoC;
    infoB.Init(&b->Owner());
    infoC.Init(&c->Owner());

    auto* sprite = engine::SceneObject::Create("Mini");
    sprite->SetActive(false);
    sprite->AddComponent<engine::SpriteRenderer>();
    auto* miniTemplate = sprite->AddComponent<Effect::EffectBlockSprite>();
    miniTemplate->SetTemplate(2, 1, Order::UIFront);
    miniTemplate->InitTemplateProperty();
    auto* pools = engine::SceneObject::Create("minis")->AddComponent<Effect::EffectManagerBase>();
    pools->SetTemplates({miniTemplate});
    pools->Init();

    // A's mini block heads for B, B's for C; B's own is in flight, so A's chases it.
    auto* fromA = static_cast<Effect::EffectBlockSprite*>(pools->Pools().Create(0));
    fromA->Trans().SetLocalPosition(a->Owner().GetTransform().LocalPosition());
    fromA->StartMove(infoB, 1);
    auto* fromB = static_cast<Effect::EffectBlockSprite*>(pools->Pools().Create(0));
    fromB->Trans().SetLocalPosition(b->Owner().GetTransform().LocalPosition());
    fromB->StartMove(infoC, 1);
    // Set after both moves have started, so from now on infoB points at the flying mini block and
    // no longer at B.
    infoB.SetEffect(&fromB->Owner());

    pools->UpdateState(0.5f);
    EXPECT_NEAR(fromB->Trans().LocalPosition().x, 3, 1e-4f);
    // A's mini block is moved before B's and still sees its target at x = 2, and half of that is
    // 1. Moved after it, the target would be at 3 and the result 1.5.
    EXPECT_NEAR(fromA->Trans().LocalPosition().x, 1, 1e-4f) << "halfway to where B's one was";
    // The second half second completes the move time of 1 given to StartMove.
    pools->UpdateState(0.5f);
    EXPECT_EQ(pools->Pools().Pool(0).ObjectCount(), 0) << "both arrived and went back";
    EXPECT_EQ(infoB.Effect(), nullptr) << "B is aimed at as itself again";
    EXPECT_EQ(infoB.DestTrans(), &b->Owner().GetTransform());
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
