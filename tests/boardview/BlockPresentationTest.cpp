/*
 * Checks how a block's state becomes what is seen: sorting order, sprites, the selected look,
 * material properties and animator parameters. The fixture dresses the blocks, gives them sprite
 * sets and sets up a camera with a software renderer. Most tests change a state through the block
 * and read its components; where animation or drawing matters they step harness frames first, and
 * one test compares real pixels.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BlockRenderer.h"
#include "Scenes/Game/Blocks/BlockRendererCenter.h"
#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "tests/board/BlockFixture.h"
#include "tests/boardview/BoardArtFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using E = EBlockAnime;

// Blocks of the tiny board dressed as the game scene's templates, drawn by the software
// renderer: a 200 × 200 screen, 100 pixels a unit, centred on the origin.
class BlockPresentationTest : public BlockFixture {
protected:
    BlockPresentationTest() {
        dress = BlockTemplates::MakeDress(nullptr);
        AddBoardArt();
        textures.CreateBlockSprite({"c1", "c2", "c3"}, {"b1"}, std::nullopt, {});
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->ClearCache();
        for (int i = 0; i < kCharaNum; ++i) {
            charaParams[static_cast<std::size_t>(i)]->SetSpriteSet(&textures.GetBlockSpriteSet(i));
        }
        engine::Screen::SetSize(200, 200);
        auto* eye = engine::SceneObject::Create("camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        // Size 1 is half the visible height, so 2 units fill 200 pixels, which gives the 100
        // pixels a unit.
        camera->SetOrthographicSize(1);
        // Over black, a half transparent picture leaves just its own colour times its alpha, which
        // the pixel comparison relies on.
        camera->SetClearColor(engine::Color::Black());
    }

    static engine::Animator& AnimatorOf(const BlockObject* block) {
        return *block->Owner().GetComponent<engine::Animator>();
    }
    static BlockRenderer& RendererOf(const BlockObject* block) {
        return *block->Owner().GetComponent<BlockRenderer>();
    }
    static int GroupOrder(const BlockObject* block) {
        return block->Owner().GetComponent<engine::SortingGroup>()->SortingOrder();
    }
    // Draws a frame before reading, so changes made just before the call are in the picture.
    // Animations move on by that frame too.
    engine::Color Pixel(int x, int y) {
        harness.StepFrames(1);
        return static_cast<engine::SoftwareBackend&>(rendering.Backend()).PixelAt(x, y);
    }

    // Built on the inherited harness, which is constructed before this member and destroyed after
    // it. The static_cast in Pixel depends on the backend type chosen here.
    engine::RenderSystem rendering{harness.GetRuntime(),
                                   std::make_unique<engine::SoftwareBackend>()};
    BlockTextureManager textures;
};

// The order is set on the sorting group and not on the single renderers. A skill's base order
// moves the whole block up, and the bomb stays one above the character in the same state.
TEST_F(BlockPresentationTest, SortingOrderRowsAreCarriedWholeByTheGroup) {
    auto* chara = Chara(0, {0, 0});
    auto* bomb = Other(EBlockType::Bomb, {3, 0});
    struct Case {
        BlockObject* block;
        bool select;
        int skillBase;
        int order;
    };
    // InvalidOrder stands for no skill base. With base 610 the character gets 612 at rest, its
    // plain 2 on top of the base, and 618 when selected.
    const int none = static_cast<int>(GameSortingOrder::InvalidOrder);
    for (const Case& c :
         {Case{chara, false, none, 2}, Case{chara, true, none, 201}, Case{chara, false, 610, 612},
          Case{chara, true, 610, 618}, Case{bomb, false, none, 3}, Case{bomb, true, 610, 619}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.block->Owner().Name() << " " << c.select << " " << c.skillBase);
        c.block->Sprite().SetSkillSortingOrder(static_cast<GameSortingOrder>(c.skillBase));
        c.block->Sprite().SetSelectOrder(c.select);
        EXPECT_EQ(GroupOrder(c.block), c.order);
        // The parts keep order 0, so a block is sorted as one piece. With orders of their own, the
        // parts of two overlapping blocks could mix.
        for (auto index : {EBlockSprite::Base, EBlockSprite::Front, EBlockSprite::Scale}) {
            EXPECT_EQ(RendererOf(c.block).Renderer(index).SortingOrder(), 0);
        }
    }
    // Selecting through the board moves the block to the selected band, unless it explodes.
    chara->Sprite().SetSkillSortingOrder(GameSortingOrder::InvalidOrder);
    chara->Sprite().SetSelectOrder(false);
    chara->Select(true, nullptr);
    EXPECT_EQ(GroupOrder(chara), 201);
    // With the explosion flag set, letting go of the selection keeps 201; without it the block
    // would drop back to 2.
    chara->SetFlag(EFlags::Explosion);
    chara->Select(false, nullptr);
    EXPECT_EQ(GroupOrder(chara), 201);
}

// Reaching the explosion size swaps the base and front pictures for the special ones. The scale
// renderer shows the special base from the start.
TEST_F(BlockPresentationTest, PicturesFollowTheSetAndTheExplosionSize) {
    auto* chara = Chara(1, {0, 0});
    const BlockSpriteSet& set = textures.GetBlockSpriteSet(1);
    BlockRenderer& r = RendererOf(chara);
    EXPECT_EQ(r.GetSprite(EBlockSprite::Base), set.Base());
    EXPECT_EQ(r.GetSprite(EBlockSprite::Front), set.Front());
    EXPECT_EQ(r.GetSprite(EBlockSprite::Scale), set.BaseSp());
    EXPECT_EQ(chara->Sprite().GetSpriteBase(), set.Base());

    chara->SetSizeReplenish(5);  // the tiny board's explosion size
    EXPECT_EQ(r.GetSprite(EBlockSprite::Base), set.BaseSp());
    EXPECT_EQ(r.GetSprite(EBlockSprite::Front), set.FrontSp());

    // A bomb has no front: that renderer goes off with its object and only the base shows.
    BlockInitParam bombParam{base(), gameParam, EBlockType::Bomb, BlockOrder::OtherOrder};
    // The bomb's set is put in by hand because this param is built here and not by the fixture,
    // which gives sets to the character params alone.
    bombParam.SetSpriteSet(&textures.GetBombSpriteSet("b1"));
    auto* bomb = MakeBlock(bombParam, {0, 0});
    EXPECT_TRUE(RendererOf(bomb).Renderer(EBlockSprite::Base).Owner().ActiveSelf());
    EXPECT_FALSE(RendererOf(bomb).Renderer(EBlockSprite::Front).Owner().ActiveSelf());
    EXPECT_FALSE(RendererOf(bomb).Renderer(EBlockSprite::Scale).Owner().ActiveSelf());
}

// The steps run in order on one block, and each starts from the state the one before left. Moving
// a row changes what the later rows check.
TEST_F(BlockPresentationTest, TheSelectedLookGoesWithTheSelectionNotTheAnimation) {
    auto* chara = Chara(0, {0, 0});
    const auto& front = RendererOf(chara).Renderer(EBlockSprite::Front);
    const auto& base = RendererOf(chara).Renderer(EBlockSprite::Base);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool frontOn;
        // The guide's value is its colour rising from 0.6 to 1 over 0.3 s: after 0.1 s that is 0.6
        // + 0.4 / 3, about 0.73.
        float baseColor;  // after a tenth of a second
    };
    const Step steps[] = {
        {"new", [] {}, false, 1},
        {"newest of a chain",
         [&] { chara->Select(true, nullptr), chara->SetAnimeState(E::Select); }, true, 1},
        // The touch puts an older block of the chain back to Idle: it stays marked.
        {"older in the chain", [&] { chara->SetAnimeState(E::Idle); }, true, 1},
        {"let go", [&] { chara->ResetSelect(); }, false, 1},
        // A guide breathes its colour and never wears the selected ring.
        {"guide", [&] { chara->SetAnimeState(E::Shine); }, false, 0.6f + 0.4f * (0.1f / 0.3f)},
        {"guide no more", [&] { chara->SetAnimeState(E::Idle); }, false, 1},
        {"switched off and on",
         [&] { chara->Sprite().SetEnable(false), chara->Sprite().SetEnable(true); }, false, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // Six frames of 1/60 s are the tenth of a second that the expected colours are worked out
        // for.
        harness.StepFrames(6, 1.0 / 60);
        EXPECT_EQ(front.Enabled(), step.frontOn);
        EXPECT_NEAR(base.GetColor().g, step.baseColor, 0.05f);
    }
}

// Shine and movie mode reach the material through property blocks. Each case is checked twice, by
// the values stored on the renderers and by the colour of a pixel.
TEST_F(BlockPresentationTest, PropertyBlocksFromTheRendererAndOnScreen) {
    auto* chara = Chara(0, {0, 0});
    auto* center = Center({5, 5});
    auto* body = center->Owner().Find("Body")->GetComponent<engine::SpriteRenderer>();
    const BlockSpriteSet& set = textures.GetBlockSpriteSet(0);
    body->SetSprite(set.Base());
    center->Renderer()->Init();
    // Everything is switched off and the base alone switched on again, so no front or ring picture
    // covers the pixel that is read.
    chara->Sprite().SetEnable(false);
    RendererOf(chara).SetEnable(EBlockSprite::Base, true);
    // The block sits in the middle of the screen at (100, 100), so this point is 30 pixels or 0.3
    // units to its left.
    const engine::Color plain = Pixel(70, 100);  // the disc's colour, left of its letter
    // Shine adds 123 / 255, about 0.48. Starting below 0.5, the green channel stays under 1, so
    // the full rise can be measured.
    ASSERT_LT(plain.g, 0.5f);                    // room to show the shine

    auto addColor = [](const engine::SpriteRenderer& r) {
        engine::MaterialPropertyBlock block;
        r.GetPropertyBlock(block);
        // A value of -1 means the property was not set at all, which fails against the expected
        // colours instead of passing as a zero.
        return block.GetColor("_AddColor").value_or(engine::Color{-1, -1, -1, -1});
    };
    auto alpha = [](const engine::SpriteRenderer& r) {
        engine::MaterialPropertyBlock block;
        r.GetPropertyBlock(block);
        return block.GetFloat("_Alpha").value_or(-1);
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        engine::Color add;
        float alpha;
    };
    const float shine = 123.0f / 255.0f, movie = 77.0f / 255.0f;
    const Case cases[] = {
        {"start", [] {}, {1, 1, 1, 0}, 1},
        {"shine", [&] { chara->Renderer()->SetShinePropertyBlock(true); }, {1, 1, 1, shine}, 1},
        {"shine off", [&] { chara->Renderer()->SetShinePropertyBlock(false); }, {1, 1, 1, 0}, 1},
        {"movie", [&] { chara->Renderer()->SetMoviePropertyBlock(true); }, {1, 1, 1, 0}, movie},
        {"movie off", [&] { chara->Renderer()->SetMoviePropertyBlock(false); }, {1, 1, 1, 0}, 1},
        {"pooled",
         [&] {
             chara->Renderer()->SetShinePropertyBlock(true);
             chara->Renderer()->SetMoviePropertyBlock(true);
             // A block taken from the pool goes through Init again. Both effects were just
             // switched on, and Init has to clear them or the next block would start out shining
             // or faded.
             chara->Init(*charaParams[0], tuning.typeParams.GetParam(EBlockType::Chara));
             // Init can switch pictures on again, so the block is reduced to its base once more
             // before the pixel is read.
             chara->Sprite().SetEnable(false);
             RendererOf(chara).SetEnable(EBlockSprite::Base, true);
         },
         {1, 1, 1, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        for (const auto& info : chara->Renderer()->Info()) {
            EXPECT_EQ(addColor(*info.renderer), c.add);
            EXPECT_EQ(alpha(*info.renderer), c.alpha);
        }
        // On screen, over black: the added colour lifts each channel by a, alpha scales it.
        const engine::Color seen = Pixel(70, 100);
        // A channel of 0.4 gives 0.4 + 0.48 = 0.88 while shining and 0.4 × 0.30 = 0.12 in movie
        // mode. The comparison allows two steps of an 8-bit channel for rounding.
        auto expect = [&](float channel) { return std::min(1.0f, channel + c.add.a) * c.alpha; };
        EXPECT_NEAR(seen.r, expect(plain.r), 2.0f / 255);
        EXPECT_NEAR(seen.g, expect(plain.g), 2.0f / 255);
    }
    // The Center's renderers shine while it shines and stop after.
    center->SetAnimeState(E::Shine);
    EXPECT_EQ(addColor(*body), (engine::Color{1, 1, 1, shine}));
    center->SetAnimeState(E::Idle);
    EXPECT_EQ(addColor(*body), (engine::Color{1, 1, 1, 0}));
}

// A state sets at most one bool and must clear the one set before, so all ten are read after every
// change.
TEST_F(BlockPresentationTest, EveryStateSetsItsParameters) {
    auto* chara = Chara(0, {0, 0});
    engine::Animator& a = AnimatorOf(chara);
    const char* bools[] = {"Select", "Flash", "Shine",     "Wait",
                           "Dead",   "Scale", "Explosion", "ExplosionSpecial",
                           "Bright", "Dark"};
    struct Case {
        E state;
        const char* on;  // the one bool set, or null
        bool trigger;
    };
    const Case cases[] = {
        {E::Select, "Select", false},       {E::Shine, "Shine", false},
        {E::Flash, "Flash", false},         {E::Scale, "Scale", false},
        {E::Wait, "Wait", false},           {E::Dead, "Dead", false},
        {E::Explosion, "Explosion", false}, {E::ExplosionSpecial, "ExplosionSpecial", false},
        {E::Bright, "Bright", false},       {E::Dark, "Dark", false},
        {E::Fever, nullptr, false},         {E::Hide, nullptr, false},
        {E::NoSelect, nullptr, true},       {E::Idle, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // No frames run in this test, so nothing uses the trigger up. Without this reset, the Idle
        // row would still see the one from the NoSelect row.
        a.ResetTrigger("NoSelect");
        chara->SetAnimeState(c.state);
        for (const char* name : bools) {
            // c.on is tested first because a null name must not reach the string comparison; with
            // null, all the bools are expected false.
            EXPECT_EQ(a.GetBool(name), c.on && std::string_view(name) == c.on) << name;
        }
        EXPECT_EQ(a.GetBool("NoSelect"), c.trigger);
        EXPECT_EQ(chara->Animator().Current(), c.state);
    }
}

// Unlike other blocks, the Center has parameters for Fever and Hide, and its Fever bool stays on
// while it is selected or shines.
TEST_F(BlockPresentationTest, TheCentersTable) {
    auto* center = Center();
    engine::Animator& a = AnimatorOf(center);
    struct Case {
        E state;
        bool select, fever, shine, hide;
    };
    for (const Case& c :
         {Case{E::Select, true, true, false, false}, Case{E::Shine, false, true, true, false},
          Case{E::Fever, false, true, false, false}, Case{E::Hide, false, false, false, true},
          Case{E::Wait, false, false, false, false}, Case{E::Idle, false, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        center->Animator().SetAnimeState(c.state);
        EXPECT_EQ(a.GetBool("Select"), c.select);
        EXPECT_EQ(a.GetBool("Fever"), c.fever);
        EXPECT_EQ(a.GetBool("Shine"), c.shine);
        EXPECT_EQ(a.GetBool("Hide"), c.hide);
    }
}

// Setting the current state again is ignored, so repeated calls do not disturb a running
// animation. Scale is the exception, since a block can grow again before the last growth has
// finished playing.
TEST_F(BlockPresentationTest, ARepeatedStateSetsNothingButScaleStartsAgain) {
    auto* chara = Chara(0, {0, 0});
    engine::Animator& a = AnimatorOf(chara);
    chara->SetAnimeState(E::Select);
    // Changing the bool behind the animator's back makes a second write visible: it would turn
    // true again.
    a.SetBool("Select", false);  // what a second setting would put back
    chara->SetAnimeState(E::Select);
    EXPECT_FALSE(a.GetBool("Select"));

    chara->SetAnimeState(E::Scale);
    harness.StepFrames(6);  // 0.1 s into the 0.2 s scale clip
    ASSERT_EQ(a.CurrentState(0).name, "Scale");
    // 0.1 s of a 0.2 s clip is about half way; the looser limit of 0.3 leaves room for the frames
    // the state change itself takes.
    EXPECT_GT(a.CurrentState(0).normalizedTime, 0.3);
    EXPECT_FALSE(chara->IsCurrentAnimeEnd());
    chara->SetAnimeState(E::Scale);
    // The restart shows at once, with no frame between the call and the reading.
    EXPECT_EQ(a.CurrentState(0).normalizedTime, 0);
    // Twenty frames are about 0.33 s, longer than the 0.2 s clip counted from its restart.
    harness.StepFrames(20);
    EXPECT_TRUE(chara->IsCurrentAnimeEnd());

    // Paused blocks hold their animation.
    chara->SetPause(true);
    EXPECT_FALSE(a.Enabled());
    chara->SetPause(false);
    EXPECT_TRUE(a.Enabled());
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
