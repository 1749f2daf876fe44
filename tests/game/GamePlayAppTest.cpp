#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "Common/Touch/TouchEffectManager.h"
#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Scenes/Game/Animation/GameAnimation.h"
#include "Scenes/Game/Blocks/BlockGeneratorPlay.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockRenderer.h"
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"
#include "Scenes/Game/Effect/EffectPool.h"
#include "Scenes/Game/GameEffectManager.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameManagerTemplate.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/Parts/SkillOwnerPart.h"
#include "Scenes/Game/Parts/SkillPart.h"
#include "Scenes/Game/Skill/SkillActionTarvo01.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillEffectManager.h"
#include "Scenes/Game/Skill/SkillMainProc.h"
#include "engine/animation/animator.h"
#include "engine/assets/sprite_description.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_codec.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/CardSoundSheets.h"
#include "tests/game/CharaPictures.h"
#include "tests/game/FindBelow.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/StageMapPack.h"
#include "tests/game/TouchPlayer.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/log_capture.h"
#include "tools/boardart/board_art.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockObject;
using EState = GameManagerSingle::EState;

// The app's own Game scene with the app's physics (its camera, the registered manager template with
// the real board, HUD, touch, coins, sound and record on the shipped tuning), drawn in software and
// played by touches at screen points.
// The sound manager takes its sheets from the test: the cards' own are offered as downloads.
class GamePlayAppTest : public framework_test::SoundSetUp, public GameSceneFixture {
protected:
    GamePlayAppTest() {
        GameScene::Register(h.GetRuntime().Scenes());
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
        // The play's seed reaches the shared generator as the scene sets the manager up; what the
        // scene draws before that is seeded here, so earlier tests leave no trace.
        engine::Random::SeedShared(41);
        PlaySeed::Set(41);
        OfferCharaPictures(shelf);
    }

    void ShelvePicture(const engine::Texture& picture) { Game::ShelvePicture(shelf, picture); }

    // A square picture of one colour.
    static engine::TexturePtr FlatPicture(const std::string& name, engine::Color colour, int side) {
        auto texture = std::make_shared<engine::Texture>(side, side, name);
        std::vector<std::uint8_t>& pixels = texture->MutablePixels();
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = static_cast<std::uint8_t>(colour.r * 255 + 0.5f);
            pixels[i + 1] = static_cast<std::uint8_t>(colour.g * 255 + 0.5f);
            pixels[i + 2] = static_cast<std::uint8_t>(colour.b * 255 + 0.5f);
            pixels[i + 3] = 255;
        }
        return texture;
    }

    // One picture as a downloaded sprite, which the item icons load.
    void ShelveSprite(const engine::Texture& picture) {
        const std::string name = "Assets/_Zavel/AssetBundle/" + picture.Name() + ".png";
        engine::SpriteDescription description;
        description.texture = name;
        const std::string text = engine::FormatSpriteDescription(description);
        engine::SavePng(picture, shelf.Scratch().string());
        shelf.Add(picture.Name(),
                  {{name, engine::AssetType::Texture, *engine::ReadAllBytes(shelf.Scratch())},
                   {name, engine::AssetType::Sprite, {text.begin(), text.end()}}});
    }

    GameManagerSingle* Manager() {
        return Scene() ? dynamic_cast<GameManagerSingle*>(Scene()->GetGameManager()) : nullptr;
    }
    Blocks::BlockManager& Board() { return *Manager()->BlockManager(); }

    // Steps until the play is in free play with the board at rest.
    bool StepUntilPlayable() {
        return h.StepUntil(
            [this] { return Manager()->State() == EState::Move && Manager()->WaitBlockMove(); },
            60 * 20);
    }

    static engine::Vec2 ScreenOf(const BlockObject& block) { return TouchPlayer::ScreenOf(block); }
    static bool OnField(const BlockObject& block) { return TouchPlayer::OnField(block); }
    std::vector<BlockObject*> FindChain(int charaIndex = -1) {
        return TouchPlayer(h, Board()).FindChain(charaIndex);
    }
    void Drag(const std::vector<BlockObject*>& chain) { TouchPlayer(h, Board()).Drag(chain); }

    // A block grown to its explosion size, as a chain's end or a skill leaves one, set off by a
    // tap; the stage pays coins for it.
    void TapAGrownBlock() {
        const auto blocks = Board().GetBlockList().List();
        const auto grown = std::find_if(blocks.begin(), blocks.end(), [](BlockObject* b) {
            return b->IsCharaBlock() && b->IsSelectOK() && OnField(*b);
        });
        ASSERT_NE(grown, blocks.end());
        (*grown)->SetSize(7, BlockObject::EDispSize::None, false);
        ASSERT_TRUE((*grown)->IsExplosionSize()) << "the shipped tuning's explosion size";
        h.StepFrames(10);
        const engine::Vec2 at = ScreenOf(**grown);
        h.TouchDown(0, at);
        h.StepFrames(2);
        h.TouchUp(0, at);
    }
    // A mission stage of `seconds` whose deck holds the scene card "scene01" of rarity 3, its
    // skill of that cost deleting every character block; its skill index once the play is playable,
    // else -1.
    int LoadSceneCardPlay(int seconds, int cost = 8) {
        using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
        if (!LoadGame(StageMapPack(
                MissionStage({{Condition::score, "1000"}, {Condition::score, "2000"}}, seconds),
                R"("sceneCardData1": {"sceneCardId": "scene01", "rarity": 3, "rank": 1,
               "skillData": {"cost": )" +
                    std::to_string(cost) +
                    R"(, "selectType": "BlockAll",
                             "selectParamJson": "{\"blockTarget\": \"Chara\"}",
                             "actionType": "Delete"}},)")) ||
            !StepUntilPlayable()) {
            return -1;
        }
        h.StepFrames(90);
        const auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
        return skills ? skills->GetSceneCardSkillIndex(0) : -1;
    }
    // Fills the gauge of the scene card's skill `skill` and gives its HUD button's screen point
    // once the button takes taps; none when it never does.
    std::optional<engine::Vec2> ReadySceneCardButton(int skill) {
        auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
        if (!skills) {
            return std::nullopt;
        }
        skills->SetGaugeRate(skill, 100);
        h.StepFrames(60);
        engine::SceneObject* button = FindBelow(nullptr, "Scene00Button");
        if (!button || !Manager()->UIManager()->IsEnableSceneSkillButton(0)) {
            return std::nullopt;
        }
        const engine::Vec3 at =
            engine::Camera::Main()->WorldToScreenPoint(button->GetTransform().Position());
        return engine::Vec2{at.x, at.y};
    }
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;
    engine::Physics2D physics{h.GetRuntime(), engine::MakeBox2DDriver()};
};

TEST_F(GamePlayAppTest, AChainDrawnByTouchScoresOnTheHudAndTheTimeRunsOutIntoTheAfterState) {
    ASSERT_TRUE(LoadGame(CharaStagePack(12)));
    ASSERT_NE(Manager(), nullptr) << "the Game scene made the registered single-play manager";
    EXPECT_FALSE(Zavel::Common::Touch::TouchEffectManager::Instance()->IsEnableEffect())
        << "taps on the board draw no tap effect";
    ASSERT_TRUE(StepUntilPlayable());
    // The field force gathers the blocks that came in last.
    h.StepFrames(90);
    EXPECT_GT(Board().GetBlockList().Count(), 20) << "the first fill put the board's blocks in";

    const std::vector<BlockObject*> chain = FindChain();
    ASSERT_GE(chain.size(), 3u) << "the seeded board holds a chain of one colour";
    Drag(chain);
    // A chain block on its way out sorts among the others again, not in the selection's band.
    ASSERT_TRUE(
        h.StepUntil([&] { return chain.front()->TestFlag(BlockObject::EFlags::DeadWait); }, 120));
    const auto idle =
        std::find_if(Board().GetBlockList().List().begin(), Board().GetBlockList().List().end(),
                     [&](const BlockObject* b) {
                         return b->CharaIndex() == chain.front()->CharaIndex() && b->IsSelectOK() &&
                                std::find(chain.begin(), chain.end(), b) == chain.end();
                     });
    ASSERT_NE(idle, Board().GetBlockList().List().end());
    EXPECT_EQ(chain.front()->Sprite().SortingOrder(), (*idle)->Sprite().SortingOrder());
    h.StepUntil([this] { return Manager()->ScoreManager()->NormalScore() > 0; }, 300);
    EXPECT_GT(Manager()->ScoreManager()->NormalScore(), 0)
        << "the chain drawn through the engine's touches was deleted and scored";
    const auto* record = dynamic_cast<const GameRecord*>(Manager()->GameRecord());
    ASSERT_NE(record, nullptr);
    const auto& chains = record->ChainNumDict().Entries();
    ASSERT_EQ(chains.size(), 1u) << "the play record holds the one chain";
    EXPECT_GE(chains.front().first, 3) << "the board's shortest chain";
    EXPECT_EQ(chains.front().second.Value(), 1);

    // The chain's explosion and what it set off have settled, and the HUD has counted up.
    h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 300);
    h.StepFrames(120);
    const std::int64_t score = Manager()->ScoreManager()->NormalScore();
    engine::SceneObject* counter = FindBelow(nullptr, "LabelScore");
    counter = counter ? counter->Find("ScoreText") : nullptr;
    ASSERT_NE(counter, nullptr);
    const auto* count =
        counter->GetComponent<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberLong>();
    EXPECT_EQ(count->GetValue(), score) << "the HUD was given the play's score";
    EXPECT_TRUE(h.StepUntil([&] { return count->GetDispValue() == score; }, 300))
        << "the HUD's score has counted up to the play's";

    h.StepFrames(1);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_mid.png").string());
    // The HUD's frame: the score's plate in the header and the fever gauge's fill in the footer
    // (pixels from the lower left).
    TestSupport::ExpectPixel(*backend, 60, 1096, {0.05f, 0.06f, 0.1f, 1});
    TestSupport::ExpectPixel(*backend, 60, 98, {1.0f, 0.45f, 0.8f, 1});
    // Each character's blocks wear its placeholder picture: its colour beside the letter.
    const engine::Color charaColours[] = {{0.847f, 0.227f, 0.227f, 1}, {0.227f, 0.431f, 0.847f, 1}};
    for (int chara = 0; chara < 2; ++chara) {
        SCOPED_TRACE(chara);
        const auto blocks = Board().GetBlockList().List();
        const auto drawn = std::find_if(blocks.begin(), blocks.end(), [&](BlockObject* b) {
            return b->CharaIndex() == chara && OnField(*b) && b->IsSelectOK();
        });
        ASSERT_NE(drawn, blocks.end());
        const engine::Vec2 at = ScreenOf(**drawn);
        const float unit = engine::Camera::Main()->WorldToScreenPoint({1, 0, 0}).x -
                           engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}).x;
        TestSupport::ExpectPixel(*backend, at.x - 0.3f * unit, at.y, charaColours[chara]);
    }

    bool sawAfter = false;
    h.StepUntil(
        [&] {
            sawAfter = sawAfter || Manager()->State() == EState::After;
            return sawAfter;
        },
        60 * 20);
    EXPECT_TRUE(sawAfter) << "the time ran out into the after state";
    EXPECT_TRUE(Manager()->IsTimeUp());
}

// The first fill comes in hidden and the whole board shows as the start count-down ends.
// New blocks come in on their creation layer and move to the tuning's own default layer once
// they have waited inside the field; a block that a chain grows goes back to its creation layer
// and settles anew.
TEST_F(GamePlayAppTest, BlocksSettleOnTheirOwnLayerAndOneAChainGrowsSettlesAnew) {
    const int creation = Blocks::BlockGeneratorPlay{}.moveBlockLayer;
    ASSERT_TRUE(LoadGame(CharaStagePack(60)));
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    std::map<const BlockObject*, int> sizes;
    int settled = 0;
    for (const BlockObject* b : Board().GetBlockList().List()) {
        if (b != Board().CenterBlock()) {
            sizes[b] = b->Size();
            settled += b->GetLayer() != creation ? 1 : 0;
        }
    }
    EXPECT_GT(settled * 2, static_cast<int>(sizes.size()))
        << "most blocks at rest have left their creation layer";

    const std::vector<BlockObject*> chain = FindChain();
    ASSERT_GE(chain.size(), 3u) << "the seeded board holds a chain of one colour";
    Drag(chain);
    BlockObject* grown = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            for (BlockObject* b : Board().GetBlockList().List()) {
                const auto was = sizes.find(b);
                if (b->IsCharaBlock() && was != sizes.end() && b->Size() > was->second) {
                    grown = b;
                    return true;
                }
            }
            return false;
        },
        300))
        << "the chain grew its last block";
    EXPECT_EQ(grown->GetLayer(), creation) << "the grown block starts to settle again";
    EXPECT_TRUE(h.StepUntil([&] { return grown->GetLayer() != creation; }, 180))
        << "and settles once its wait inside the field has passed";
}

TEST_F(GamePlayAppTest, TheFirstFillShowsWhenTheStartCountDownEnds) {
    ASSERT_TRUE(LoadGame(CharaStagePack(12)));
    // Each character block's base picture, drawn or not.
    const auto shown = [this] {
        int on = 0;
        int off = 0;
        for (BlockObject* b : Board().GetBlockList().List()) {
            if (b->IsCharaBlock()) {
                const auto* base = b->Owner().GetComponentInChildren<engine::SpriteRenderer>();
                (base && base->Enabled() ? on : off) += 1;
            }
        }
        return std::pair{on, off};
    };
    ASSERT_TRUE(h.StepUntil([&] { return shown().second > 20; }, 120)) << "the fill comes in";
    ASSERT_EQ(Manager()->State(), EState::Start) << "still counting down";
    EXPECT_EQ(shown().first, 0) << "hidden while counting down";

    ASSERT_TRUE(StepUntilPlayable());
    EXPECT_EQ(shown().second, 0) << "all shown once the count-down ended";
    // On the screen: a character's blocks wear its picture's colour.
    h.StepFrames(90);
    const auto blocks = Board().GetBlockList().List();
    const auto drawn = std::find_if(blocks.begin(), blocks.end(), [](BlockObject* b) {
        return b->CharaIndex() == 0 && OnField(*b) && b->IsSelectOK();
    });
    ASSERT_NE(drawn, blocks.end());
    const float unit = engine::Camera::Main()->WorldToScreenPoint({1, 0, 0}).x -
                       engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}).x;
    const engine::Vec2 at = ScreenOf(**drawn);
    TestSupport::ExpectPixel(*backend, at.x - 0.3f * unit, at.y, {0.847f, 0.227f, 0.227f, 1});
}

// A chain drawn by touch sends its mini blocks along it: along the flight, where no block and no
// HUD covers the point, the screen shows the mini block in its character's colour.
TEST_F(GamePlayAppTest, AChainsMiniBlocksAreDrawnAlongTheirFlight) {
    ASSERT_TRUE(LoadGame(CharaStagePack(30)));
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    const std::vector<BlockObject*> chain = FindChain();
    ASSERT_GE(chain.size(), 3u);
    const int chara = chain.front()->CharaIndex();
    const engine::Color charaColours[] = {{0.847f, 0.227f, 0.227f, 1}, {0.227f, 0.431f, 0.847f, 1}};
    Drag(chain);

    ASSERT_TRUE(Manager()->EffectManager()->IsInit()) << "the template gives the effects";
    Effect::EffectPool& minis = Manager()->EffectManager()->Pools().Pool(0);
    // Under a block, or under another mini block of the same burst.
    const auto covered = [this, &minis](engine::Vec3 at, const Effect::EffectObject* self) {
        const auto over = [&](const engine::SceneObject& owner) {
            const engine::Vec3 c = owner.GetTransform().Position();
            const float r = owner.GetTransform().LocalScale().x * 0.5f + 0.05f;
            return owner.ActiveInHierarchy() && std::hypot(at.x - c.x, at.y - c.y) < r;
        };
        for (const BlockObject* block : Board().GetBlockList().List()) {
            if (over(block->Owner())) {
                return true;
            }
        }
        for (const Effect::EffectObject* other : minis.Objects()) {
            if (other != self && over(other->Owner())) {
                return true;
            }
        }
        return false;
    };
    int flying = 0;
    int checked = 0;
    for (int frame = 0; frame < 240 && checked < 3; ++frame) {
        h.StepFrames(1);
        for (const Effect::EffectObject* mini : minis.Objects()) {
            ++flying;
            const auto* renderer = mini->Owner().GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(renderer->GetSprite(), nullptr) << "the mini block wears its block's picture";
            // Beside its letter, on the picture's colour.
            const engine::Vec3 centre = mini->Owner().GetTransform().Position();
            const float scale = mini->Owner().GetTransform().LocalScale().x;
            const engine::Vec3 at{centre.x - 0.3f * scale, centre.y, 0};
            const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(at);
            if (covered(at, mini) || p.y < 200 || p.y > 950 ||
                !engine::EventSystem::RaycastAll({p.x, p.y}).empty()) {
                continue;
            }
            if (checked == 0) {
                backend->SaveScreenshot(
                    (std::filesystem::path(::testing::TempDir()) / "game_play_mini_block.png")
                        .string());
            }
            TestSupport::ExpectPixel(*backend, p.x, p.y, charaColours[chara], 0.05f);
            ++checked;
        }
    }
    EXPECT_GT(flying, 0) << "the deleted blocks sent mini blocks off";
    EXPECT_GT(checked, 0) << "a mini block flew over an open part of the field";
    h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 300);
    h.StepFrames(60);
    EXPECT_EQ(minis.ObjectCount(), 0) << "every mini block landed and went back to its pool";
}

// The chain that fills the fever gauge starts fever's full-screen animation in its "Start" state:
// its glow tints the header between the score's and the time's plates until fever ends, and then
// it is gone.
TEST_F(GamePlayAppTest, FeverShowsItsAnimationFromItsStartToItsEnd) {
    ASSERT_TRUE(LoadGame(CharaStagePack(40)));
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    using Kind = Animation::GameAnimation::Kind;
    Animation::GameAnimation* animations = Manager()->GetGameAnimation();
    ASSERT_NE(animations, nullptr) << "the app's template carries the fixed animations";
    Animation::StateMachineAnimation* fever = animations->GetAnimation(Kind::Fever);
    ASSERT_NE(fever, nullptr);
    EXPECT_FALSE(fever->Owner().ActiveInHierarchy());
    // Between the header's plates, from the lower left.
    constexpr int kGapX = 450, kGapY = 1096;
    const engine::Color header = backend->PixelAt(kGapX, kGapY);

    // One chain short of a full gauge.
    Manager()->GetGameFever()->SetFeverGaugeRate(0.99f);
    Drag(FindChain());
    // The Center sorts above the blocks in fever and back among them after it.
    const auto* centerGroup = Board().CenterBlock()->Owner().GetComponent<engine::SortingGroup>();
    ASSERT_NE(centerGroup, nullptr);
    EXPECT_EQ(centerGroup->SortingOrder(), static_cast<int>(GameSortingOrder::BlockDefaultCenter));
    ASSERT_TRUE(h.StepUntil([this] { return Manager()->IsFever(); }, 300))
        << "the chain filled the gauge";
    EXPECT_EQ(centerGroup->SortingOrder(), static_cast<int>(GameSortingOrder::BlockFeverCenter));
    EXPECT_TRUE(fever->Owner().ActiveInHierarchy());
    h.StepFrames(1);
    EXPECT_TRUE(fever->IsStateCheck(Animation::GameAnimation::FeverStartStateNameHash()));
    h.StepFrames(30);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_fever.png").string());
    const engine::Color glowed = backend->PixelAt(kGapX, kGapY);
    EXPECT_LT(glowed.g, header.g - 0.2f) << "fever's pink glow lies over the header";
    EXPECT_GT(glowed.r, glowed.g + 0.2f);

    // A chain in fever scores on the fever's own count, which its end hands to the HUD's score.
    h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 120);
    Drag(FindChain());
    ASSERT_TRUE(
        h.StepUntil([this] { return Manager()->ScoreManager()->FeverNormalScore() > 0; }, 300));
    ASSERT_TRUE(h.StepUntil([this] { return !Manager()->IsFever(); }, 60 * 12)) << "fever ran out";
    EXPECT_EQ(centerGroup->SortingOrder(), static_cast<int>(GameSortingOrder::BlockDefaultCenter));
    EXPECT_FALSE(fever->Owner().ActiveInHierarchy());
    h.StepFrames(1);
    TestSupport::ExpectPixel(*backend, kGapX, kGapY, header);
    engine::SceneObject* counter = FindBelow(nullptr, "LabelScore");
    counter = counter ? counter->Find("ScoreText") : nullptr;
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(
        counter->GetComponent<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberLong>()
            ->GetValue(),
        Manager()->ScoreManager()->NormalScore())
        << "the HUD's score took in the fever's";
}

// The main card's skill through the whole play: chains of its character fill its gauge, its
// button comes in on the card bar and is tapped at its screen point, the skill runs through its
// cut-in and skill states with its real selection and action, the board (and for a deletion the
// score) changes, and free play goes on.
TEST_F(GamePlayAppTest, AFullSkillGaugesButtonTappedRunsTheSkillOverTheBoard) {
    struct Row {
        const char* name;
        std::string skill;
        bool deletes;  // else the skill turns blocks into the main character's
    };
    const Row rows[] = {
        {"every character block deleted",
         R"("selectType": "BlockAll", "selectParamJson": "{\"blockTarget\": \"Chara\"}",
            "actionType": "Delete")",
         true},
        {"every character block turned into the main character's",
         R"("selectType": "BlockAll", "selectParamJson": "{\"blockTarget\": \"Chara\"}",
            "actionType": "Change", "actionParamJson": "{\"kind\": \"Self\"}")",
         false},
    };
    const auto mainBlocks = [this] {
        int count = 0;
        for (const BlockObject* block : Board().GetBlockList().List()) {
            count += block->IsCharaBlock() && block->CharaIndex() == 0 ? 1 : 0;
        }
        return count;
    };
    // The main card's slot on the character bar, from the lower left of the screen.
    constexpr engine::Vec2 kMainCardButton{320 - 230, 568 - 385};
    const std::string skillSheet = GameSound::GetSkillSESheetName("chara001");
    const std::string voiceSheet = CardVoiceSheetName("chara001");
    ASSERT_NO_FATAL_FAILURE(OfferCardSoundSheets(*sheets, {"chara001", "chara002"}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(LoadGame(CharaStagePack(60, row.skill)));
        EXPECT_TRUE(IsRegistered(skillSheet)) << "the play loaded the card's skill effects";
        EXPECT_TRUE(IsRegistered(voiceSheet)) << "and its voices";
        ASSERT_TRUE(StepUntilPlayable());
        h.StepFrames(90);
        auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
        ASSERT_NE(skills, nullptr) << "the app's template carries the real skills";
        ASSERT_EQ(skills->SkillNum(), 1) << "the deck's one card with a skill";
        EXPECT_EQ(skills->GetCharaSkillIndex(0), 0);

        for (int drags = 0; drags < 8 && !skills->Skills().IsGaugeMax(0); ++drags) {
            const std::vector<BlockObject*> chain = FindChain(0);
            ASSERT_GE(chain.size(), 2u) << "the main character's blocks still chain";
            Drag(chain);
            h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 300);
        }
        ASSERT_TRUE(skills->Skills().IsGaugeMax(0)) << "the deletions filled the gauge";
        h.StepFrames(60);

        const std::int64_t scoreBefore = Manager()->ScoreManager()->NormalScore();
        const int blocksBefore = Board().GetBlockList().Count();
        const int mainBlocksBefore = mainBlocks();
        int fewestBlocks = blocksBefore;
        float lowestGauge = 1;
        std::vector<EState> states{Manager()->State()};
        std::vector<Skill::ManagedSkill::State> skillStates{skills->SkillObject(0).CurrentState()};
        const auto highestBlockOrder = [this] {
            int highest = static_cast<int>(GameSortingOrder::InvalidOrder);
            for (const BlockObject* block : Board().GetBlockList().List()) {
                if (const auto* group = block->Owner().GetComponent<engine::SortingGroup>()) {
                    highest = std::max(highest, group->SortingOrder());
                }
            }
            return highest;
        };
        int highestOrder = highestBlockOrder();
        EXPECT_LE(highestOrder, static_cast<int>(GameSortingOrder::BlockSelectEnd));
        const auto watch = [&] {
            highestOrder = std::max(highestOrder, highestBlockOrder());
            fewestBlocks = std::min(fewestBlocks, Board().GetBlockList().Count());
            lowestGauge = std::min(lowestGauge, skills->Skills().GetGaugeRate(0));
            if (states.back() != Manager()->State()) {
                states.push_back(Manager()->State());
            }
            if (skillStates.back() != skills->SkillObject(0).CurrentState()) {
                skillStates.push_back(skills->SkillObject(0).CurrentState());
            }
        };
        // The skill's layer dims the play under the cut-in and the skill, the movie's 60 % black
        // under the card's movie; the skill's end takes both away.
        engine::SceneObject* skillLayer = FindBelow(nullptr, "FadeSkillCanvas");
        engine::SceneObject* movieLayer = FindBelow(nullptr, "FadeMovieCanvas");
        ASSERT_TRUE(skillLayer && movieLayer);
        EXPECT_FALSE(skillLayer->ActiveSelf() || movieLayer->ActiveSelf()) << "none before";
        // A point of the play's light background beside the field.
        constexpr int kStillX = 8;
        constexpr int kStillY = 1128;
        const engine::Color calm = backend->PixelAt(kStillX, kStillY);
        bool skillLayerSeen = false;
        std::optional<engine::Color> underMovie;
        const auto watchLayers = [&] {
            skillLayerSeen = skillLayerSeen || skillLayer->ActiveSelf();
            if (!underMovie && movieLayer->ActiveSelf()) {
                underMovie = backend->PixelAt(kStillX, kStillY);
            }
        };
        Backend().ClearEvents();
        h.Tap(0, kMainCardButton);
        watch();
        h.StepUntil(
            [&] {
                watch();
                watchLayers();
                return states.size() > 2 && Manager()->State() == EState::Move;
            },
            60 * 10);
        // The cut-in takes no frame of its own without a cut-in film.
        EXPECT_EQ(states, (std::vector<EState>{EState::Move, EState::Skill, EState::Move}))
            << "the tap on the card's button ran the skill";
        using SkillState = Skill::ManagedSkill::State;
        // The card's movie is made ready before the skill moves.
        EXPECT_EQ(skillStates, (std::vector<SkillState>{SkillState::Wait, SkillState::MoveWait,
                                                        SkillState::Move, SkillState::Wait}));
        EXPECT_EQ(lowestGauge, 0.0f) << "the use emptied the gauge";
        // The card's animation draws the board in its band while it plays, and gives every block
        // its own order back when it ends.
        EXPECT_GE(highestOrder, static_cast<int>(GameSortingOrder::SkillCommonBlock01));
        EXPECT_LT(highestOrder, static_cast<int>(GameSortingOrder::SkillJustBlockCountMain));
        EXPECT_LE(highestBlockOrder(), static_cast<int>(GameSortingOrder::BlockSelectEnd));
        // The cut-in speaks the card's skill line, and the animation's sound events play its
        // own effects.
        const std::vector<std::string> starts = Starts();
        for (const std::string& cue :
             {voiceSheet + "/zvl_vo_game_skill_seq_chara001_01",
              skillSheet + "/zvl_se_skill_chara001_0", skillSheet + "/zvl_se_skill_chara001_1"}) {
            EXPECT_NE(std::find(starts.begin(), starts.end(), cue), starts.end()) << cue;
        }
        h.StepUntil(
            [&] {
                watch();
                return Manager()->WaitBlockMove();
            },
            300);
        h.StepFrames(30);
        if (row.deletes) {
            EXPECT_LT(fewestBlocks, blocksBefore) << "the skill deleted blocks";
            EXPECT_GT(Manager()->ScoreManager()->NormalScore(), scoreBefore)
                << "the blocks the skill took scored";
        } else {
            EXPECT_GT(mainBlocks(), mainBlocksBefore) << "the skill changed blocks";
        }
        const auto* record = dynamic_cast<const GameRecord*>(Manager()->GameRecord());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->MainSkillNum(), 1) << "the record counts the main card's use";

        EXPECT_TRUE(skillLayerSeen);
        ASSERT_TRUE(underMovie.has_value()) << "the card's movie showed its layer";
        const auto brightest = [](engine::Color c) { return std::max({c.r, c.g, c.b}); };
        EXPECT_LT(brightest(*underMovie), brightest(calm) - 0.3f) << "dimmed under the movie";
        EXPECT_FALSE(skillLayer->ActiveSelf());
        EXPECT_FALSE(movieLayer->ActiveSelf()) << "the movie's black ends with the skill";
        EXPECT_GT(brightest(backend->PixelAt(kStillX, kStillY)), brightest(*underMovie) + 0.3f)
            << "light again after the skill";

        const float timeLeft = Manager()->GetRemainingTime();
        h.StepFrames(60);
        EXPECT_EQ(Manager()->State(), EState::Move);
        EXPECT_LT(Manager()->GetRemainingTime(), timeLeft) << "the play goes on";
    }
}

// A full main gauge at time-up is cashed in on the app's board: after the time-up the last bonus
// empties the gauge, turns blocks into the main character's, grows them to explode (their
// explosions handing the last bonus's mark to the blocks they reach) and scores, then moves on
// to the continue step.
TEST_F(GamePlayAppTest, AFullGaugeAtTimeUpIsCashedInByTheLastBonus) {
    ASSERT_TRUE(LoadGame(CharaStagePack(8)));
    ASSERT_TRUE(StepUntilPlayable());
    auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->SkillNum(), 1);
    skills->SetGaugeRate(0, 100);
    ASSERT_TRUE(h.StepUntil([this] { return Manager()->State() == EState::After; }, 60 * 15));
    const std::int64_t scoreAtTimeUp = Manager()->ScoreManager()->NormalScore();

    const auto mainBlocks = [this] {
        int count = 0;
        for (const BlockObject* block : Board().GetBlockList().List()) {
            count += block->IsCharaBlock() && block->CharaIndex() == 0 ? 1 : 0;
        }
        return count;
    };
    const auto marked = [this] {
        for (const BlockObject* block : Board().GetBlockList().List()) {
            if (block->TestFlag(Blocks::EFlags::LastBonusExplosionReceive)) {
                return true;
            }
        }
        return false;
    };
    std::vector<EState> states{Manager()->State()};
    int mostMainBlocks = 0;
    int mainBlocksAtStart = -1;
    bool handedOver = false;
    h.StepUntil(
        [&] {
            if (states.back() != Manager()->State()) {
                states.push_back(Manager()->State());
            }
            if (Manager()->State() == EState::LastBonus) {
                if (mainBlocksAtStart < 0) {
                    mainBlocksAtStart = mainBlocks();
                }
                mostMainBlocks = std::max(mostMainBlocks, mainBlocks());
                handedOver = handedOver || marked();
            }
            return Manager()->State() == EState::Continue;
        },
        60 * 20);
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[1], EState::LastBonus) << "the full gauge was due";
    EXPECT_EQ(states.back(), EState::Continue);
    EXPECT_EQ(skills->Skills().GetGaugeRate(0), 0.0f) << "the last bonus spent the gauge";
    EXPECT_GT(mostMainBlocks, mainBlocksAtStart) << "blocks turned into the main character's";
    EXPECT_GT(Manager()->ScoreManager()->NormalScore(), scoreAtTimeUp)
        << "the grown blocks exploded and scored";
    EXPECT_TRUE(handedOver) << "the grown blocks' explosions reached other blocks";
}

// A character stage whose main card (with a skill of cost 12, given as a start answer's fields)
// stands beside a second card.
std::shared_ptr<ToGameSceneDataPack> CardStagePack(const std::string& mainCard,
                                                   const std::string& skill) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    const std::string other = mainCard == "chara002" ? "chara001" : "chara002";
    const std::string answer = R"({"puzzleSecond": 60,
        "fuboList": [{"fuboId": ")" +
                               mainCard + R"(", "score": 100, "skillRank": 3},
                     {"fuboId": ")" +
                               other + R"(", "score": 200, "skillRank": 1}],
        "mainFuboSkill": {"charaCardId": ")" +
                               mainCard + R"(", "cardRank": 3, "cost": 12, )" + skill + "}}";
    return ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(
        Zavel::Common::Json::JsonConverter::FromJson<Protocol::StagecharaPuzzleStartGameRespone>(
            answer)
            .value());
}

// The card's authored animation and movie join its skill in the play: the animation's target
// point drives a random selection, its event and settings drive the character's own action, and
// a card without an animation still runs its skill after one clear error.
TEST_F(GamePlayAppTest, ACardsSkillAnimationAndMovieDriveItsSkillInThePlay) {
    for (const auto& picture : Tools::BoardArt::MakePictures(
             Tools::BoardArt::ParseArtList("chara chara_tarvo01 T 3ad86e\n"))) {
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->AddObject(picture->Name(),
                                                                              picture);
        ShelvePicture(*picture);
    }
    enum class Expect { Deleted, BlockAtFinalPoint, DeletedWithoutAnimation };
    struct Row {
        const char* name;
        std::string card;
        std::string skill;
        Expect expect;
        bool stillCutin;  // no movie takes the still cut-in's place
    };
    const Row rows[] = {
        {"six blocks at random as the target point shows", "chara001", kMainSkillDelete,
         Expect::Deleted, false},
        {"the new block where the animation's final point stands", "chara_tarvo01",
         R"("selectType": "BlockRandom", "selectParamJson":
                "{\"blockTarget\": \"Chara\", \"selectNum\": {\"num\": [{\"num\": 4, \"prob\": 1}]}}",
            "actionType": "Tarvo01",
            "actionParamJson": "{\"createNewBlockSize\": {\"num\": [{\"num\": 7, \"prob\": 1}]}}")",
         Expect::BlockAtFinalPoint, true},
        {"no animation authored for the card", "chara002",
         R"("selectType": "BlockAll", "selectParamJson": "{\"blockTarget\": \"Chara\"}",
            "actionType": "Delete")",
         Expect::DeletedWithoutAnimation, true},
    };
    constexpr engine::Vec2 kMainCardButton{320 - 230, 568 - 385};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestSupport::LogCapture log;
        ASSERT_TRUE(LoadGame(CardStagePack(row.card, row.skill)));
        std::vector<std::string> errors;
        for (const std::string& error : log.Texts(engine::LogType::Error)) {
            if (error.find("skill_animation_") != std::string::npos) {
                errors.push_back(error);
            }
        }
        ASSERT_TRUE(StepUntilPlayable());
        auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
        ASSERT_NE(skills, nullptr);
        ASSERT_EQ(skills->SkillNum(), 1);
        Skill::SkillMainProc& skill = skills->SkillObject(0);
        if (row.expect == Expect::DeletedWithoutAnimation) {
            EXPECT_EQ(skill.Animation(), nullptr);
            ASSERT_EQ(errors.size(), 1u) << "one error for the missing animation";
            EXPECT_NE(errors[0].find("skill_animation_chara002.json"), std::string::npos)
                << errors[0];
        } else {
            ASSERT_NE(skill.Animation(), nullptr) << "the card's animation is loaded";
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
        const auto* ownerPart = skill.Owner().GetComponent<SkillOwnerPart>();
        ASSERT_NE(ownerPart, nullptr);
        const Skill::SkillActionHost& actionHost = *ownerPart;
        EXPECT_EQ(actionHost.AnimationNode() != nullptr, skill.Animation() != nullptr);

        skills->SetGaugeRate(0, 100);
        h.StepFrames(60);
        ASSERT_TRUE(Manager()->UIManager()->IsEnableCharaSkillButton(0));
        const int blocksBefore = Board().GetBlockList().Count();
        int fewestBlocks = blocksBefore;
        bool moviePlayed = false;
        bool madeAtFinal = false;
        std::vector<EState> states{Manager()->State()};
        // Where the character's action puts its new block, which sleeps there until the board
        // moves on.
        const engine::Vec3 final =
            row.expect == Expect::BlockAtFinalPoint
                ? skill.Animation()->Owner().Find("final")->GetTransform().Position() +
                      Skill::SkillActionTarvo01::TarvoFinalTransOffset
                : engine::Vec3{};
        const auto watch = [&] {
            for (const BlockObject* block : Board().GetBlockList().List()) {
                const engine::Vec3 at = block->Owner().GetTransform().Position();
                madeAtFinal = madeAtFinal || (block->IsCharaBlock() && block->Size() == 7 &&
                                              std::abs(at.x - final.x) < 0.01f &&
                                              std::abs(at.y - final.y) < 0.01f);
            }
            fewestBlocks = std::min(fewestBlocks, Board().GetBlockList().Count());
            if (const Skill::SkillAnimationBase* animation = skill.Animation()) {
                moviePlayed = moviePlayed || animation->IsMoviePlay();
            }
            if (states.back() != Manager()->State()) {
                states.push_back(Manager()->State());
            }
        };
        h.Tap(0, kMainCardButton);
        h.StepUntil(
            [&] {
                watch();
                return states.size() > 2 && Manager()->State() == EState::Move;
            },
            60 * 10);
        const std::vector<EState> expected =
            row.stillCutin ? std::vector{EState::Move, EState::Cutin, EState::Skill, EState::Move}
                           : std::vector{EState::Move, EState::Skill, EState::Move};
        EXPECT_EQ(states, expected);
        EXPECT_EQ(Manager()->GameRecord()->PlayRecord().MainSkillNum(), 1);
        h.StepUntil(
            [&] {
                watch();
                return Manager()->WaitBlockMove();
            },
            300);
        EXPECT_LT(fewestBlocks, blocksBefore) << "the skill picked blocks and deleted them";
        if (row.expect != Expect::DeletedWithoutAnimation) {
            EXPECT_EQ(moviePlayed, skill.Animation()->MovieCount() > 0);
        }
        if (row.expect == Expect::BlockAtFinalPoint) {
            EXPECT_TRUE(madeAtFinal) << "a block of size 7 at the final point";
        }
    }
}

// What a skill brings is the play's own. A bomb skill's bombs come on the board wearing their
// picture. A change skill's character, though not in the deck, joins the play: its blocks wear
// its picture and chain with the skill owner's, and it never refills.
TEST_F(GamePlayAppTest, TheBombsAndCharactersASkillBringsComeOnTheBoard) {
    for (const auto& picture : Tools::BoardArt::MakePictures(Tools::BoardArt::ParseArtList(
             "bomb bomb01 B 3ad8d8\nchara chara_brought C d8d83a\n"))) {
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->AddObject(picture->Name(),
                                                                              picture);
        ShelvePicture(*picture);
    }
    struct Row {
        const char* name;
        std::string skill;
        Blocks::EBlockType made;
        int charaIndex;  // of the made blocks
        engine::Color colour;
    };
    const std::string selectSix =
        R"("selectType": "BlockRandom", "selectParamJson":
               "{\"blockTarget\": \"Chara\", \"selectNum\": {\"num\": [{\"num\": 6, \"prob\": 1}]}}", )";
    const Row rows[] = {
        {"bombs",
         selectSix + R"("actionType": "Bomb",
            "actionParamJson":
               "{\"bombParam\": {\"bombId\": \"bomb01\", \"bombTarget\": \"Chara\"}}")",
         Blocks::EBlockType::Bomb,
         -1,
         {0.227f, 0.847f, 0.847f, 1}},
        {"a brought character",
         selectSix + R"("actionType": "Change", "actionParamJson":
            "{\"kind\": \"Chara\", \"changeCharas\": [\"chara_brought\"], \"isBehaveMyChara\": true}")",
         Blocks::EBlockType::Chara,
         2,
         {0.847f, 0.847f, 0.227f, 1}},
    };
    constexpr engine::Vec2 kMainCardButton{320 - 230, 568 - 385};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(LoadGame(CharaStagePack(60, row.skill)));
        ASSERT_TRUE(StepUntilPlayable());
        h.StepFrames(90);
        const auto& charas = Manager()->GetGameParam()->CharaParams();
        const auto made = [&]() -> BlockObject* {
            for (BlockObject* block : Board().GetBlockList().List()) {
                if (block->IsBlockType(row.made) &&
                    (row.charaIndex < 0 || block->CharaIndex() == row.charaIndex)) {
                    return block;
                }
            }
            return nullptr;
        };
        if (row.charaIndex >= 0) {
            ASSERT_EQ(charas.size(), 3u);
            EXPECT_EQ(charas[2].CharaId(), "chara_brought");
            EXPECT_FALSE(charas[2].IsReplenish());
            EXPECT_EQ(made(), nullptr) << "the brought character waits for its skill";
            const auto blocks = Board().GetBlockList().List();
            const auto owner = std::find_if(blocks.begin(), blocks.end(), [](BlockObject* b) {
                return b->IsCharaBlock() && b->CharaIndex() == 0;
            });
            ASSERT_NE(owner, blocks.end());
            EXPECT_TRUE((*owner)->CheckChainCharaIndex(2))
                << "the owner's blocks chain with the character its skill brings";
        } else {
            EXPECT_EQ(charas.size(), 2u);
        }
        auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
        ASSERT_NE(skills, nullptr);
        skills->SetGaugeRate(0, 100);
        h.StepFrames(60);
        ASSERT_TRUE(Manager()->UIManager()->IsEnableCharaSkillButton(0));
        h.Tap(0, kMainCardButton);
        ASSERT_TRUE(h.StepUntil([&] { return made() != nullptr; }, 60 * 15))
            << "the skill put its blocks on the board";
        h.StepUntil([&] { return Manager()->WaitBlockMove() && !skills->IsSkillMove(); }, 60 * 15);
        h.StepFrames(30);
        BlockObject* shown = nullptr;
        for (BlockObject* block : Board().GetBlockList().List()) {
            if (block->IsBlockType(row.made) &&
                (row.charaIndex < 0 || block->CharaIndex() == row.charaIndex) && OnField(*block)) {
                shown = block;
                break;
            }
        }
        ASSERT_NE(shown, nullptr) << "a made block rests on the field";
        h.StepFrames(1);
        backend->SaveScreenshot((std::filesystem::path(::testing::TempDir()) /
                                 ("game_play_brought_" + std::to_string(row.charaIndex) + ".png"))
                                    .string());
        const engine::Vec2 at = ScreenOf(*shown);
        const float unit = engine::Camera::Main()->WorldToScreenPoint({1, 0, 0}).x -
                           engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}).x;
        TestSupport::ExpectPixel(*backend, at.x - 0.3f * unit, at.y, row.colour);
        if (row.made != Blocks::EBlockType::Bomb) {
            continue;
        }
        // A finger on the bomb guides to what the bomb would hit, not to a chain.
        const auto* bomb = static_cast<const Blocks::BlockObjectBomb*>(shown);
        h.TouchDown(0, at);
        h.StepFrames(2);
        int hit = 0;
        for (const BlockObject* block : Board().GetBlockList().List()) {
            if (block == shown) {
                continue;
            }
            hit += bomb->CheckBombImpact(block);
            EXPECT_EQ(block->TestFlag(BlockObject::EFlags::Guide), bomb->CheckBombImpact(block));
        }
        EXPECT_GT(hit, 0) << "the bomb rests among blocks it would hit";
        h.TouchUp(0, at);
        h.StepFrames(1);
    }
}

// The props' start bonuses shape the play's opening: the main card's gauge starts part full, and
// the first fill's blocks come in grown, all of them or every block of one character, to one
// below the explosion size at most.
TEST_F(GamePlayAppTest, ThePropsStartBonusesShapeTheOpening) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    const auto prop = [](const std::string& kind, const std::string& field, int value) {
        return R"("propSkillSet1": {"main": {"skillType": ")" + kind + R"(", "paramJson": "{\")" +
               field + R"(\": )" + std::to_string(value) + R"(}"}},)";
    };
    struct Row {
        const char* name;
        std::string props;
        float gauge;            // the main card's, as a share of its cost
        int grownCharas;        // characters whose every block came in one below the explosion size
        float sceneGauge = -1;  // the scene card's, when the play has one
    };
    const Row rows[] = {
        {"no prop", "", 0, 0},
        // 40 per cent of the card's 12 points.
        {"the main card's gauge",
         prop("StartCharaSkillGaugeBonus", "startCharaSkillGaugeBonus", 40), 4.0f / 12, 0},
        // 25 per cent of the scene card's 8 points; the main card's stays empty.
        {"the scene card's gauge",
         prop("StartSceneSkillGaugeBonus", "startSceneSkillGaugeBonus", 25) +
             R"("sceneCardData1": {"sceneCardId": "scene01", "rarity": 3, "rank": 1,
                 "skillData": {"cost": 8, "selectType": "BlockAll",
                               "selectParamJson": "{\"blockTarget\": \"Chara\"}",
                               "actionType": "Delete"}},)",
         0, 0, 2.0f / 8},
        {"every block", prop("FirstReplenishAllSizeBonus", "bonusSize", 1000), 0, 2},
        {"one character's blocks", prop("FirstReplenishCharaSizeBonus", "bonusSize", 1000), 0, 1},
    };
    constexpr int kExplosionSize = 7;  // the shipped tuning's, for character blocks
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(LoadGame(
            StageMapPack(MissionStage({{Condition::score, "1000"}, {Condition::score, "2000"}}, 30),
                         row.props)));
        ASSERT_TRUE(StepUntilPlayable());
        auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
        ASSERT_NE(skills, nullptr);
        EXPECT_FLOAT_EQ(skills->GetGaugeRate(skills->GetCharaSkillIndex(0)), row.gauge);
        if (row.sceneGauge >= 0) {
            const int scene = skills->GetSceneCardSkillIndex(0);
            ASSERT_NE(scene, -1);
            EXPECT_FLOAT_EQ(skills->GetGaugeRate(scene), row.sceneGauge);
        }
        int grown = 0;
        for (int chara = 0; chara < 2; ++chara) {
            int blocks = 0;
            int atCap = 0;
            for (const BlockObject* block : Board().GetBlockList().List()) {
                if (block->IsCharaBlock() && block->CharaIndex() == chara) {
                    ++blocks;
                    atCap += block->Size() == kExplosionSize - 1 ? 1 : 0;
                    EXPECT_LT(block->Size(), kExplosionSize);
                }
            }
            ASSERT_GT(blocks, 0);
            grown += atCap == blocks ? 1 : 0;
        }
        EXPECT_EQ(grown, row.grownCharas);
    }
}

// The pictures the scene loads for a skill card reach the HUD: the main card's button shows the
// card's in-game picture inside its puzzle frame.
TEST_F(GamePlayAppTest, TheMainCardsButtonShowsTheCardsLoadedPictures) {
    using IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    using Frame = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
    const engine::Color card{0.2f, 0.4f, 0.9f, 1};
    const engine::Color frame{0.9f, 0.8f, 0.1f, 1};
    const std::pair<std::string, engine::Color> pictures[] = {
        {IdLoader::GetCardGameName("chara001"), card},
        {Frame::GetCharaCardFrameName(
             Frame::FrameType::Puzzle,
             Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade{}),
         frame}};
    for (const auto& [name, colour] : pictures) {
        ShelvePicture(*FlatPicture(name, colour, 8));
    }
    ASSERT_TRUE(LoadGame(CharaStagePack(30)));
    const auto& main = Manager()->GetGameParam()->CharaParams().front();
    EXPECT_NE(main.SpriteCard(), nullptr);
    EXPECT_NE(main.SpriteCardFrame(), nullptr);
    EXPECT_EQ(Manager()->GetGameParam()->CharaParams()[1].SpriteCard(), nullptr)
        << "a card without a skill has no button picture";
    ASSERT_TRUE(StepUntilPlayable());
    // The button shows once the card's gauge is full.
    auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
    ASSERT_NE(skills, nullptr);
    skills->SetGaugeRate(0, 100);
    h.StepFrames(60);
    ASSERT_TRUE(Manager()->UIManager()->IsEnableCharaSkillButton(0));
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_card_button.png").string());
    // The frame's rim around the card, and the card itself, on the character bar's main slot.
    TestSupport::ExpectPixel(*backend, 320 - 230 - 62, 568 - 385, frame);
    TestSupport::ExpectPixel(*backend, 320 - 230, 568 - 385, card);
}

// Effects 0-2 of a timed skill (fade in, main, fade out) come from the skill's own pools and
// show while its rules are in force, not after.
TEST_F(GamePlayAppTest, ATimedSkillsEffectsStartAndEndWithIt) {
    for (const auto& picture : Tools::BoardArt::MakePictures(
             Tools::BoardArt::ParseArtList("chara chara_justblock C d8d83a\n"))) {
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->AddObject(picture->Name(),
                                                                              picture);
        ShelvePicture(*picture);
    }
    ASSERT_TRUE(LoadGame(CardStagePack("chara_justblock", R"("selectType": "None",
        "actionType": "JustBlockCount", "actionParamJson": "{\"kind\": \"Chara\",
            \"changeCharas\": [\"chara_justblock\"], \"skillTime\": 1,
            \"blockVanishDistance\": 2, \"maxReplenishNum\": 6}")")));
    ASSERT_TRUE(StepUntilPlayable());
    auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
    ASSERT_NE(skills, nullptr);
    Skill::SkillMainProc& skill = skills->SkillObject(0);
    ASSERT_NE(skill.EffectManager(), nullptr);
    EXPECT_EQ(skill.EffectManager()->PoolNum(), 3);
    // The effect numbers whose pools have an effect in use now.
    const auto shown = [&] {
        std::set<int> numbers;
        Effect::EffectPoolManager& pools = skill.EffectManager()->Pools();
        for (int i = 0; i < pools.PoolNum(); ++i) {
            if (pools.Pool(i).ObjectCount() > 0) {
                numbers.insert(i);
            }
        }
        return numbers;
    };
    EXPECT_TRUE(shown().empty());

    skills->SetGaugeRate(0, 100);
    h.StepFrames(60);
    ASSERT_TRUE(Manager()->UIManager()->IsEnableCharaSkillButton(0));
    h.Tap(0, {320 - 230, 568 - 385});
    using SkillState = Skill::ManagedSkill::State;
    // Steps until the skill is in `state`, gathering the effects shown on the way.
    const auto stepUntilState = [&](SkillState state, std::set<int>& seen) {
        return h.StepUntil(
            [&] {
                const std::set<int> now = shown();
                seen.insert(now.begin(), now.end());
                return skill.CurrentState() == state;
            },
            60 * 15);
    };
    std::set<int> seenBefore;
    ASSERT_TRUE(stepUntilState(SkillState::Active, seenBefore));
    EXPECT_TRUE(seenBefore.empty()) << "no timed effect before the rules start";
    std::set<int> seenActive;
    ASSERT_TRUE(stepUntilState(SkillState::Wait, seenActive));
    EXPECT_EQ(seenActive, (std::set<int>{0, 1, 2})) << "fade in, main and fade out all showed";
    h.StepFrames(60);
    EXPECT_TRUE(shown().empty()) << "every timed effect ended with the skill";
}

// While a scene card's passive raises the explosion size, a block one short of it wears its
// normal look; as the passive ends that block is at the explosion size again, and wears its
// explosion look at once.
TEST_F(GamePlayAppTest, AnExplosionSizePassivesEndGivesABlockAtTheSizeItsExplosionLook) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    ASSERT_TRUE(LoadGame(
        StageMapPack(MissionStage({{Condition::score, "1000"}, {Condition::score, "2000"}}, 60),
                     R"("sceneCardData1": {"sceneCardId": "scene01", "rarity": 3, "rank": 1,
            "skillData": {"cost": 8, "selectType": "None", "actionType": "PassiveExplosionBuff",
                          "actionParamJson": "{\"addExplosionSize\": 1, \"skillTime\": 3}"}},)")));
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
    ASSERT_NE(skills, nullptr);
    const auto button = ReadySceneCardButton(skills->GetSceneCardSkillIndex(0));
    ASSERT_TRUE(button) << "the full card takes taps";
    h.Tap(0, *button);
    const auto explosionSize = [this] {
        return Board().GetBlockList().Count() > 0
                   ? Board().GetBlockList().Item(0)->GetExplosionSize()
                   : 0;
    };
    ASSERT_TRUE(h.StepUntil([&] { return explosionSize() == 8; }, 60 * 10))
        << "the passive raised the shipped explosion size of 7";

    // Two blocks of one character: one at the raised size shows the explosion look, the other
    // one short of it.
    std::vector<BlockObject*> pair;
    for (BlockObject* b : Board().GetBlockList().List()) {
        if (b->IsCharaBlock() && b->IsSelectOK() && b->Size() == 1 &&
            (pair.empty() || b->CharaIndex() == pair.front()->CharaIndex())) {
            pair.push_back(b);
        }
        if (pair.size() == 2) {
            break;
        }
    }
    ASSERT_EQ(pair.size(), 2u);
    const auto base = [](const BlockObject& b) {
        return b.Owner().GetComponent<Blocks::BlockRenderer>()->GetSprite(
            Blocks::EBlockSprite::Base);
    };
    const engine::SpritePtr normal = base(*pair[1]);
    pair[0]->SetSize(8, BlockObject::EDispSize::None, false);
    const engine::SpritePtr special = base(*pair[0]);
    ASSERT_NE(special, normal);
    BlockObject& block = *pair[1];
    block.SetSize(7, BlockObject::EDispSize::None, false);
    EXPECT_EQ(base(block), normal) << "short of the raised size: the normal look";

    ASSERT_TRUE(h.StepUntil([&] { return explosionSize() == 7; }, 60 * 10)) << "the passive ended";
    ASSERT_TRUE(Board().GetBlockList().SearchBlock(&block));
    EXPECT_TRUE(block.IsExplosionSize());
    EXPECT_EQ(base(block), special) << "at the explosion size again: its look at once";
}

// The finger held on a chain shows its line: a point on every selected block and a segment
// between neighbours, drawn over the board in the line's colour. With an auto-chain in force the
// first touch selects the whole chain, and the line takes every block of it.
TEST_F(GamePlayAppTest, TheChainLineShowsTheFingersChainAndAnAutoChainsSelection) {
    ASSERT_TRUE(LoadGame(CharaStagePack(30)));
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    auto* line = Board().Owner().GetComponent<Blocks::BlockLineManager>();
    ASSERT_NE(line, nullptr) << "the app's board carries its chain line";
    const Blocks::BlockList& selected = Board().GetSelectList(ESelecter::Player);

    const std::vector<BlockObject*> chain = FindChain();
    ASSERT_GE(chain.size(), 3u);
    engine::Vec2 at = ScreenOf(*chain[0]);
    h.TouchDown(0, at);
    h.StepFrames(2);
    for (std::size_t i = 1; i < 3; ++i) {
        const engine::Vec2 from = at;
        at = ScreenOf(*chain[i]);
        for (int s = 1; s <= 4; ++s) {
            const float t = static_cast<float>(s) / 4;
            h.TouchMove(0, {from.x + (at.x - from.x) * t, from.y + (at.y - from.y) * t});
            h.StepFrames(1);
        }
    }
    ASSERT_EQ(selected.Count(), 3);
    EXPECT_EQ(line->Points().Count(), 3);
    EXPECT_EQ(line->Lines().Count(), 2);
    h.StepFrames(1);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_chain_line.png").string());
    // Half-way between the first two blocks, on the segment.
    const engine::Vec2 a = ScreenOf(*chain[0]);
    const engine::Vec2 b = ScreenOf(*chain[1]);
    TestSupport::ExpectPixel(*backend, (a.x + b.x) / 2, (a.y + b.y) / 2, {0.2f, 0.9f, 1, 1}, 0.05f);
    h.TouchUp(0, at);
    h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 300);
    h.StepFrames(60);
    EXPECT_EQ(line->Points().Count(), 0) << "the line goes with its chain";

    Board().StartAutoChain();
    const std::vector<BlockObject*> next = FindChain();
    ASSERT_GE(next.size(), 3u);
    const int found = Board().SearchChainEasy(next.front(), false).Count();
    h.TouchDown(0, ScreenOf(*next.front()));
    h.StepFrames(2);
    EXPECT_GE(selected.Count(), 3);
    EXPECT_EQ(selected.Count(), found) << "the touch selected the whole chain";
    EXPECT_EQ(line->Points().Count(), selected.Count());
    EXPECT_EQ(line->Lines().Count(), selected.Count() - 1);
    h.TouchUp(0, ScreenOf(*next.front()));
    h.StepFrames(1);
    Board().EndAutoChain();
}

// A block set off by a tap pays coins, which fly to the HUD's coin counter, which counts each
// flight as it arrives until it shows every coin of the play. Each coin wears the coin picture and
// spins.
TEST_F(GamePlayAppTest, TheHudsCoinCountFollowsTheFlyingCoins) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    // Two challenges: one alone would make the tutorial's play, which pays no coins.
    ASSERT_TRUE(LoadGame(
        StageMapPack(MissionStage({{Condition::score, "1000"}, {Condition::score, "2000"}}, 30))));
    ASSERT_EQ(Manager()->GetGameParam()->GameMode(), GameParam::EMode::Mission);
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    IGameCoinManager* coins = Manager()->CoinManager();
    engine::SceneObject* counter = FindBelow(nullptr, "LabelCoin");
    counter = counter ? counter->Find("CoinText") : nullptr;
    ASSERT_NE(counter, nullptr);
    const auto* count =
        counter->GetComponent<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberInt>();
    ASSERT_NE(count, nullptr);

    ASSERT_NO_FATAL_FAILURE(TapAGrownBlock());
    ASSERT_TRUE(h.StepUntil([&] { return coins->CoinNum() > 0; }, 120)) << "the tap paid coins";
    const auto* pool = FindBelow(nullptr, "CoinPool");
    ASSERT_NE(pool, nullptr);
    int flying = 0;
    for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
        const engine::SceneObject* coin = pool->Child(i);
        if (coin->ActiveSelf()) {
            ++flying;
            const auto* renderer = coin->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_NE(renderer->GetSprite(), nullptr);
            EXPECT_NE(coin->GetComponent<engine::Animator>(), nullptr);
        }
    }
    EXPECT_GT(flying, 0);
    EXPECT_EQ(count->GetValue(), 0) << "nothing has arrived yet";
    std::vector<int> seen;
    h.StepUntil(
        [&] {
            if (seen.empty() || seen.back() != count->GetValue()) {
                seen.push_back(count->GetValue());
            }
            EXPECT_EQ(count->GetValue(), coins->VisibleCoinNum());
            return coins->VisibleCoinNum() == coins->CoinNum();
        },
        300);
    EXPECT_EQ(count->GetValue(), coins->CoinNum()) << "the counter shows every coin of the play";
    EXPECT_GT(coins->CoinNum(), 0);
}

// The title's currency items give the HUD's coin counter its coin picture and the continue
// dialog its gem pictures; a paid block's coins fly into the coin picture before it counts them.
TEST_F(GamePlayAppTest, ThePaidCoinsFlyIntoTheHudsCoinPictureOfTheTitlesCoinItem) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    using Zavel::Common::Data::GlobalDataManager;
    using Zavel::Common::Network::Http::Protocol::Data::ItemType;
    const engine::Color gold{0.95f, 0.75f, 0.15f, 1};
    const engine::Color violet{0.55f, 0.2f, 0.85f, 1};
    ShelveSprite(*FlatPicture("Ids/Item/coin_free_S", gold, 100));
    ShelveSprite(*FlatPicture("Ids/Item/gem_paid_S", violet, 100));
    // What the title answer stores for the whole process, put back afterwards.
    struct TitleItems {
        std::optional<GlobalDataManager::DisplayItemDatas> before =
            GlobalDataManager::Instance().GetDisplayItemDatas();
        TitleItems() {
            GlobalDataManager::DisplayItemDatas items;
            items.fuboCurrency.coin.free.itemType = ItemType::coin;
            items.fuboCurrency.coin.free.itemId = "coin_free";
            items.fuboCurrency.gem.paid.itemType = ItemType::gem;
            items.fuboCurrency.gem.paid.itemId = "gem_paid";
            GlobalDataManager::Instance().SetGetDisplayItemDatas(items);
        }
        ~TitleItems() { GlobalDataManager::Instance().SetGetDisplayItemDatas(before); }
    } titleItems;
    TestSupport::LogCapture log;

    ASSERT_TRUE(LoadGame(
        StageMapPack(MissionStage({{Condition::score, "1000"}, {Condition::score, "2000"}}, 30))));
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    const auto pictureOf = [](engine::SceneObject* holder) -> std::string {
        if (!holder || holder->ChildCount() != 1) {
            return "";
        }
        const auto* image = holder->Child(0)->GetComponentInChildren<engine::Image>(true);
        return image && image->GetSprite() ? image->GetSprite()->name : "";
    };
    engine::SceneObject* iconHolder = FindBelow(FindBelow(nullptr, "LabelCoin"), "Icon");
    ASSERT_NE(iconHolder, nullptr);
    EXPECT_EQ(pictureOf(iconHolder), "coin_free_S") << "the counter holds a coin icon";
    engine::SceneObject* dialog = FindBelow(nullptr, "ContinueDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(pictureOf(FindBelow(dialog->Find("GemBefore"), "GemHolder")), "gem_paid_S");
    EXPECT_EQ(pictureOf(FindBelow(dialog->Find("GemAfter"), "GemHolder")), "gem_paid_S");
    int made = 0;
    for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
        made += root->Name() == "ItemIconS" ? 1 : 0;
    }
    EXPECT_EQ(made, 0) << "the loaded icons went once copied, and every copy found its place";
    EXPECT_FALSE(log.Mentions("ItemIcon create error"));

    const engine::Image* icon = iconHolder->GetComponentInChildren<engine::Image>(true);
    const engine::Vec3 iconAt =
        engine::Camera::Main()->WorldToScreenPoint(icon->Owner().GetTransform().Position());
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_coin_icon.png").string());
    TestSupport::ExpectPixel(*backend, iconAt.x, iconAt.y, gold, 0.05f);

    IGameCoinManager* coins = Manager()->CoinManager();
    ASSERT_NO_FATAL_FAILURE(TapAGrownBlock());
    ASSERT_TRUE(h.StepUntil([&] { return coins->CoinNum() > 0; }, 120)) << "the tap paid coins";
    const engine::SceneObject* pool = FindBelow(nullptr, "CoinPool");
    ASSERT_NE(pool, nullptr);
    // Each coin's last place before it goes back to the pool is where it landed.
    std::vector<std::optional<engine::Vec3>> lastAt(pool->ChildCount());
    int landed = 0;
    h.StepUntil(
        [&] {
            for (std::size_t i = 0; i < pool->ChildCount() && i < lastAt.size(); ++i) {
                const engine::SceneObject* coin = pool->Child(i);
                if (coin->ActiveSelf()) {
                    lastAt[i] = coin->GetTransform().Position();
                } else if (lastAt[i]) {
                    const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(*lastAt[i]);
                    EXPECT_TRUE(engine::RectTransform::Of(icon->Owner())
                                    .ContainsScreenPoint({p.x, p.y}, engine::Camera::Main()))
                        << "a coin landed at " << p.x << ", " << p.y << ", the icon is at "
                        << iconAt.x << ", " << iconAt.y;
                    lastAt[i].reset();
                    ++landed;
                }
            }
            return coins->VisibleCoinNum() == coins->CoinNum();
        },
        300);
    EXPECT_GT(landed, 0);
    EXPECT_EQ(coins->VisibleCoinNum(), coins->CoinNum()) << "every flying coin arrived";
}

// A scene card's skill ends by taking the used card away: its button leaves with its closing
// clip and the slot's gauge shows again until the gauge is full once more, which brings the card
// back to be tapped; a gauge that the skill's own deletions fill again brings it straight back.
TEST_F(GamePlayAppTest, AUsedSceneCardLeavesAsItsSkillEndsAndComesBackWithItsNextFullGauge) {
    const engine::Color picture{0.9f, 0.3f, 0.5f, 1};
    ShelvePicture(*FlatPicture(Zavel::Common::Resource::AssetBundle::Loader::IdLoader::
                                   SceneCardIdLoader::GetCardMeidumName("scene01"),
                               picture, 8));
    struct Row {
        int cost;
        bool refilledBySkill;
        const char* what;
    };
    for (const Row& row : {Row{400, false, "a dear card waits for its gauge"},
                           Row{8, true, "a cheap card's skill fills its gauge again"}}) {
        SCOPED_TRACE(row.what);
        const int scene = LoadSceneCardPlay(60, row.cost);
        ASSERT_NE(scene, -1);
        auto* skills = dynamic_cast<SkillPart*>(Manager()->SkillManager());
        engine::SceneObject* button = FindBelow(nullptr, "Scene00Button");
        engine::SceneObject* base = FindBelow(nullptr, "Scene00Base");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(base, nullptr);
        const engine::Vec3 at =
            engine::Camera::Main()->WorldToScreenPoint(button->GetTransform().Position());
        const auto showsCard = [&] {
            const engine::Color c =
                backend->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
            return std::abs(c.r - picture.r) < 0.05f && std::abs(c.g - picture.g) < 0.05f &&
                   std::abs(c.b - picture.b) < 0.05f;
        };
        // The full gauge's card is in and a tap at it runs the card's skill to its end.
        const auto useCard = [&] {
            ASSERT_TRUE(Manager()->UIManager()->IsEnableSceneSkillButton(0));
            EXPECT_FALSE(base->ActiveInHierarchy()) << "the card stands in for its gauge";
            EXPECT_TRUE(showsCard()) << "the card is drawn";
            h.Tap(0, {at.x, at.y});
            ASSERT_TRUE(h.StepUntil([&] { return Manager()->State() == EState::Cutin; }, 30))
                << "the tap started the card's skill";
            ASSERT_TRUE(h.StepUntil([&] { return Manager()->State() == EState::Move; }, 600));
        };

        skills->SetGaugeRate(scene, 100);
        h.StepFrames(60);
        ASSERT_NO_FATAL_FAILURE(useCard());
        if (row.refilledBySkill) {
            h.StepFrames(60);
            EXPECT_TRUE(skills->IsGaugeMax(scene));
        } else {
            EXPECT_TRUE(button->ActiveInHierarchy()) << "the used card is still up as it ends";
            ASSERT_TRUE(h.StepUntil([&] { return !button->ActiveInHierarchy(); }, 60))
                << "the used card leaves with its closing clip";
            EXPECT_FALSE(Manager()->UIManager()->IsEnableSceneSkillButton(0));
            EXPECT_TRUE(base->ActiveInHierarchy()) << "the slot shows its gauge again";
            h.StepFrames(1);
            EXPECT_FALSE(showsCard());
            backend->SaveScreenshot(
                (std::filesystem::path(::testing::TempDir()) / "game_play_scene_card_end.png")
                    .string());
            skills->SetGaugeRate(scene, 100);
            h.StepFrames(60);
        }
        ASSERT_NO_FATAL_FAILURE(useCard()) << "the card came back for a second use";
    }
}

// A tap that sets off a block grown past a praise threshold shows that level's praise picture,
// as the build draws it into the in-build bundle, over the gained score; a block short of the
// first threshold shows the score alone.
TEST_F(GamePlayAppTest, ABurstBigEnoughForPraiseShowsItsLevelsPictureOverTheScore) {
    std::vector<engine::BundleEntry> entries{ManagerTemplateEntry(),
                                             InBuildTemplateEntry(SmallIconPath, SmallIconPath)};
    for (const auto& art : Tools::BoardArt::MakePictures({})) {
        if (art->Name().starts_with(Tools::BoardArt::kPraiseRoot)) {
            auto picture = TestSupport::SpriteEntries(
                "Assets/_Zavel/Resources/InBuild/" + art->Name() + ".png", 1, shelf.Scratch());
            engine::SavePng(*art, shelf.Scratch().string());
            picture.front().bytes = *engine::ReadAllBytes(shelf.Scratch());
            entries.insert(entries.end(), picture.begin(), picture.end());
        }
    }
    inBuild.reset();
    inBuild = std::make_unique<ContentTest::InBuildShelf>(entries);
    TestSupport::LogCapture log;
    ASSERT_TRUE(LoadGame(CharaStagePack(60)));
    ASSERT_TRUE(StepUntilPlayable());
    h.StepFrames(90);
    EXPECT_FALSE(log.Mentions("praise pictures missing"));
    const Effect::EffectPool& praise = Manager()->EffectManager()->Pools().Pool(
        static_cast<int>(GameEffectManager::EEffect::Praise));

    const auto fromMiddle = [](const BlockObject& b) {
        const engine::Vec2 at = ScreenOf(b);
        return std::hypot(at.x - 320, at.y - 575);
    };
    // The block that `rank` puts first (the least), grown to `size` and tapped; false when that
    // scored nothing.
    const auto tapGrown = [&](int size, const auto& rank) {
        BlockObject* best = nullptr;
        for (BlockObject* b : Board().GetBlockList().List()) {
            if (b->IsCharaBlock() && b->IsSelectOK() && OnField(*b) &&
                (!best || rank(*b) < rank(*best))) {
                best = b;
            }
        }
        if (!best) {
            return false;
        }
        best->SetSize(size, BlockObject::EDispSize::None, false);
        h.StepFrames(10);
        const std::int64_t before = Manager()->ScoreManager()->NormalScore();
        h.Tap(0, ScreenOf(*best));
        return h.StepUntil([&] { return Manager()->ScoreManager()->NormalScore() > before; }, 60);
    };

    ASSERT_TRUE(tapGrown(7, fromMiddle)) << "the explosion size scores";
    EXPECT_EQ(praise.ObjectCount(), 0) << "short of the first threshold: the number alone";
    ASSERT_TRUE(h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 300));
    h.StepFrames(60);

    ASSERT_TRUE(tapGrown(25, fromMiddle)) << "the grown block scores";
    ASSERT_EQ(praise.ObjectCount(), 1) << "one praise over the score";
    const Effect::EffectObject* shown = praise.Objects().front();
    const auto* renderer = shown->Owner().GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->name, "praise_01")
        << "size 25 reaches the second threshold of the shipped tuning";
    // Past its pop the plate rests above the number; its colour shows beside its word.
    h.StepFrames(15);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_praise.png").string());
    const engine::Vec3 plate = renderer->Owner().GetTransform().Position();
    const engine::Vec3 left =
        engine::Camera::Main()->WorldToScreenPoint({plate.x - 1.0f, plate.y, 0});
    const engine::Vec3 right =
        engine::Camera::Main()->WorldToScreenPoint({plate.x + 1.0f, plate.y, 0});
    const engine::Vec3 side = left.x > 0 ? left : right;
    TestSupport::ExpectPixel(*backend, side.x, side.y, Tools::BoardArt::kPraiseColours[1], 0.05f);

    // A burst near the field's side: the plate, wider than its score, stays wholly on screen.
    // Size 10, the first praise level, grows the block little, so it stays where it is tapped.
    ASSERT_TRUE(h.StepUntil([&] { return praise.ObjectCount() == 0; }, 120));
    ASSERT_TRUE(h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 300));
    h.StepFrames(60);
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // A block about 80 pixels in from a side: the number fits there, the plate would not.
    BlockObject* nearSide = nullptr;
    const auto fromTheSide = [width](const BlockObject& b) {
        const float x = ScreenOf(b).x;
        return std::abs(std::min(x, width - x) - 80);
    };
    for (BlockObject* b : Board().GetBlockList().List()) {
        if (b->IsCharaBlock() && b->IsSelectOK() && OnField(*b) &&
            (!nearSide || fromTheSide(*b) < fromTheSide(*nearSide))) {
            nearSide = b;
        }
    }
    ASSERT_NE(nearSide, nullptr);
    nearSide->SetSize(10, BlockObject::EDispSize::None, false);
    ASSERT_TRUE(h.StepUntil([&] { return praise.ObjectCount() == 1; }, 240))
        << "the block grown near the side bursts with its praise";
    const auto* edge =
        praise.Objects().front()->Owner().GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_EQ(edge->GetSprite()->name, "praise_00");
    h.StepFrames(15);
    const engine::Rect bounds = edge->Bounds();
    const engine::Vec3 low = engine::Camera::Main()->WorldToScreenPoint({bounds.x, bounds.y, 0});
    const engine::Vec3 high = engine::Camera::Main()->WorldToScreenPoint(
        {bounds.x + bounds.width, bounds.y + bounds.height, 0});
    EXPECT_GE(low.x, -0.5f);
    EXPECT_LE(high.x, width + 0.5f);
    EXPECT_GE(low.y, -0.5f);
    EXPECT_LE(high.y, height + 0.5f);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_praise_side.png").string());
    // Both ends of the plate show its colour, a little inside its border.
    const float mid = (low.y + high.y) / 2;
    TestSupport::ExpectPixel(*backend, low.x + 3, mid, Tools::BoardArt::kPraiseColours[0], 0.05f);
    TestSupport::ExpectPixel(*backend, high.x - 3, mid, Tools::BoardArt::kPraiseColours[0], 0.05f);
}

// A scene card's skill opens with its still cut-in: the card's large picture in the cut-in frame
// of its rarity crosses the screen, and the skill runs once it has played.
TEST_F(GamePlayAppTest, ASceneCardsSkillOpensWithItsPictureInItsRaritysCutinFrame) {
    using Frame = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
    const engine::Color picture{0.9f, 0.3f, 0.5f, 1};
    const engine::Color frame{0.2f, 0.8f, 0.4f, 1};
    ShelvePicture(*FlatPicture(
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader::GetCardLargeName(
            "scene01"),
        picture, 8));
    ShelvePicture(
        *FlatPicture(Frame::GetFrameSpriteName(Frame::FrameType::PuzzleCutin, 3), frame, 8));
    const int scene = LoadSceneCardPlay(30);
    ASSERT_NE(scene, -1);
    const auto button = ReadySceneCardButton(scene);
    ASSERT_TRUE(button) << "the full card takes taps";
    const std::int64_t scoreBefore = Manager()->ScoreManager()->NormalScore();
    h.Tap(0, *button);

    engine::SceneObject* cutin = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            cutin = FindBelow(nullptr, "SceneCardCutin");
            return cutin && cutin->ActiveInHierarchy();
        },
        30))
        << "the tap opened the cut-in";
    EXPECT_EQ(Manager()->State(), EState::Cutin);
    // The card rests in the middle between its entry and its exit.
    h.StepFrames(36);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_scene_cutin.png").string());
    const engine::SceneObject* image = cutin->Find("Card/Image");
    ASSERT_NE(image, nullptr);
    const engine::Vec3 centre = image->GetTransform().Position();
    const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(centre);
    // The frame shows in the rim the picture leaves, 2.6 against 2.3 units wide.
    const engine::Vec3 rim =
        engine::Camera::Main()->WorldToScreenPoint({centre.x + 1.22f, centre.y, centre.z});
    TestSupport::ExpectPixel(*backend, p.x, p.y, picture, 0.05f);
    TestSupport::ExpectPixel(*backend, rim.x, rim.y, frame, 0.05f);

    ASSERT_TRUE(h.StepUntil([&] { return Manager()->State() != EState::Cutin; }, 120))
        << "the cut-in ends";
    EXPECT_EQ(Manager()->State(), EState::Skill);
    EXPECT_FALSE(cutin->ActiveInHierarchy());
    EXPECT_EQ(Manager()->ScoreManager()->NormalScore(), scoreBefore) << "nothing deleted yet";
    h.StepUntil([this] { return Manager()->State() == EState::Move; }, 60 * 10);
    EXPECT_GT(Manager()->ScoreManager()->NormalScore(), scoreBefore)
        << "the card's skill deleted the character blocks after it";
}

}  // namespace
}  // namespace Zavel::Scenes::Game
