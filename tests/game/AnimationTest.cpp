/*
 * Steps the game's animations frame by frame in an engine harness and checks when they count as
 * moving or ended, what pausing holds, and which sorting orders their renderers take. The
 * GameAnimationTest fixture builds one template for each kind, and GameAnimation::Init copies
 * them; the tests then act on the copies and compare them with the templates. The motions come
 * from a small text library whose single clip lasts one second, so frame counts decide whether a
 * pass is over. The movie, clip and fever tests build their own objects, and there the order of
 * adding components and initialising matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Json/OrderedMap.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Game/Animation/FeverAnimation.h"
#include "Scenes/Game/Animation/GameAnimation.h"
#include "Scenes/Game/Animation/LegacyAnimation.h"
#include "Scenes/Game/Animation/MovieAnimation.h"
#include "engine/animation/animation_library.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "tests/support/movie_fixture.h"

namespace Zavel::Scenes::Game::Animation {
namespace {

using Kind = GameAnimation::Kind;

// One-second motions: the start and end run once; the fever idles until its "Start"; the
// cut-in has the trigger and rarity the card sets.
constexpr const char* kMotions = R"(
clip Once
  length 1
  track . position
    key 0 0 0 0
    key 1 1 0 0

controller Start
  layer "Base Layer"
    state Run Once

controller Fever
  layer "Base Layer"
    state Idle -
    state Start Once

controller Cutin
  parameter trigger start
  parameter int rarity 0
  layer "Base Layer"
    state Show Once
)";

// Game animation templates of the four kinds, each with one sprite authored at order 2; the
// cut-in has a frame, a picture and a name.
class GameAnimationTest : public ::testing::Test {
protected:
    GameAnimationTest() {
        // Slots are indexed by the value of Kind elsewhere in the fixture, so the position in the
        // array decides which kind a template serves. The End template reuses the Start
        // controller, as one plain pass is enough for both.
        templates.at(0) = MakeTemplate<StateMachineAnimation>("Start", "Start");
        templates.at(1) = MakeTemplate<StateMachineAnimation>("End", "Start");
        templates.at(2) = MakeTemplate<StateMachineAnimation>("Fever", "Fever");
        auto* cutin = MakeTemplate<SceneCardCutinAnimation>("Cutin", "Cutin");
        templates.at(3) = cutin;
        cutin->frameMesh = Child(cutin->Owner(), "Frame")->AddComponent<engine::MeshRenderer>();
        cutin->imageCharaMesh =
            Child(cutin->Owner(), "Image")->AddComponent<engine::MeshRenderer>();
        cutin->textName = Child(cutin->Owner(), "Name")->AddComponent<engine::TextMesh>();
        cutin->textName->SetText("前の名前");
        // MakeTemplate already ran this once, but before the frame, picture and name existed, so
        // it runs again now that the cut-in is complete.
        cutin->InitTemplateProperty();

        auto* manager = engine::SceneObject::Create("GameManager");
        game = manager->AddComponent<GameAnimation>();
        // The templates must be handed over before Init, which makes its copies from them.
        for (int k = 0; k < GameAnimation::KindCount; ++k) {
            game->templates.at(static_cast<std::size_t>(k)) =
                templates.at(static_cast<std::size_t>(k));
        }
        game->Init();
    }

    static engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name) {
        return engine::SceneObject::Create(name, &parent);
    }
    template <class T>
    T* MakeTemplate(const std::string& name, const std::string& controller) {
        auto* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::Animator>()->SetController(
            library.ControllerNamed(controller));
        // The sprite is added before the animation component and its InitTemplateProperty call, so
        // the authored order 2 is in place when the template is read.
        Child(*object, "Sprite")->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(2);
        auto* animation = object->AddComponent<T>();
        animation->InitTemplateProperty();
        // The template is switched off last, so it takes no part in the scene itself.
        object->SetActive(false);
        return animation;
    }
    int SpriteOrder(Kind kind) const {
        // The argument true includes inactive objects. It is needed because the copies stay
        // inactive until they are started, and at(0) would otherwise find nothing and throw.
        return game->GetAnimation(kind)
            ->Owner()
            .GetComponentsInChildren<engine::SpriteRenderer>(true)
            .at(0)
            ->SortingOrder();
    }
    SceneCardCutinAnimation& Cutin() const {
        // The cast holds because slot 3 was filled with a SceneCardCutinAnimation; with a template
        // of another class it would give null and the dereference would be invalid.
        return *dynamic_cast<SceneCardCutinAnimation*>(game->GetAnimation(Kind::SkillCutin));
    }
    // Progress through the current state of layer 0, where 0 is its start and 1 the end of one
    // pass.
    double CutinTime() const { return Cutin().GetAnimator()->CurrentState(0).normalizedTime; }

    // Declared first, so the harness exists before the constructor body creates scene objects and
    // is destroyed after the library.
    engine::testing::Harness harness;
    engine::AnimationLibrary library = engine::AnimationLibrary::Parse(kMotions, "test");
    // These are plain pointers to components on scene objects; the fixture does not delete them.
    std::array<StateMachineAnimation*, GameAnimation::KindCount> templates{};
    GameAnimation* game = nullptr;
};

TEST_F(GameAnimationTest, InitCopiesEachKindInactiveUnderTheManagerWithItsOrder) {
    struct Case {
        Kind kind;
        int order;
    };
    // Each sprite was authored at order 2, so the copies of Start, End and SkillCutin are raised
    // by 1500, 1501 and 1502, which stacks them in that sequence. The fever copy is not raised
    // here.
    const Case cases[] = {
        {Kind::Start, 1502}, {Kind::End, 1503}, {Kind::Fever, 2}, {Kind::SkillCutin, 1504}};
    for (const Case& c : cases) {
        StateMachineAnimation* copy = game->GetAnimation(c.kind);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, templates.at(static_cast<std::size_t>(c.kind)));
        EXPECT_EQ(copy->Owner().Parent(), &game->Owner());
        EXPECT_FALSE(copy->Owner().ActiveSelf());
        EXPECT_EQ(SpriteOrder(c.kind), c.order) << static_cast<int>(c.kind);
        EXPECT_NE(copy->GetAnimator(),
                  templates.at(static_cast<std::size_t>(c.kind))->GetAnimator())
            << "the copy runs its own animator";
    }
    // The templates keep their authored order.
    EXPECT_EQ(templates[0]
                  ->Owner()
                  .GetComponentsInChildren<engine::SpriteRenderer>(true)[0]
                  ->SortingOrder(),
              2);
}

TEST_F(GameAnimationTest, AnAnimationMovesUntilItsStateEndsOrItIsEnded) {
    EXPECT_FALSE(game->IsMoveAnimation(Kind::Start)) << "not started";
    // In frames of a sixtieth of a second, 30 frames reach the middle of the one-second clip, and
    // the 40 after the pause bring the total to 70, past its end.
    game->StartAnimation(Kind::Start);
    harness.StepFrames(30);
    EXPECT_TRUE(game->IsMoveAnimation(Kind::Start));
    game->Pause(true);
    // Sixty frames would have finished the clip had it kept running, so moving again after the
    // pause shows that the time stood still. IsMoveAnimation alone cannot tell a paused animation
    // from a finished one.
    harness.StepFrames(60);
    EXPECT_FALSE(game->IsMoveAnimation(Kind::Start)) << "a paused animator does not move";
    game->Pause(false);
    EXPECT_TRUE(game->IsMoveAnimation(Kind::Start)) << "it held where it was";
    harness.StepFrames(40);
    EXPECT_FALSE(game->IsMoveAnimation(Kind::Start)) << "its one pass is over";

    game->StartAnimation(Kind::End);
    harness.StepFrames(10);
    EXPECT_TRUE(game->IsMoveAnimation(Kind::End));
    // The clip is still near its beginning, so it is this call that ends the movement, and it does
    // so without waiting for a frame.
    game->EndAnimation(Kind::End);
    EXPECT_FALSE(game->IsMoveAnimation(Kind::End));

    // The Fever controller lists Idle first, and no frame is stepped before the check, so
    // StartAnimation must itself bring the animator into the "Start" state.
    game->StartAnimation(Kind::Fever);
    EXPECT_TRUE(
        game->GetAnimation(Kind::Fever)->IsStateCheck(GameAnimation::FeverStartStateNameHash()));
}

TEST_F(GameAnimationTest, EachSkillCutinStartsOverWithTheCardAndKeepsANameWithoutAnId) {
    Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
    texts.Set("card_name_test", "カード名");
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    auto frame = std::make_shared<engine::Texture>(2, 2);
    auto image = std::make_shared<engine::Texture>(4, 4);

    // An empty name id leaves the text as it was, here the one copied from the template.
    game->StartSkillCutin(frame, image, "", 3);
    EXPECT_TRUE(Cutin().Owner().ActiveSelf());
    EXPECT_EQ(Cutin().textName->Text(), "前の名前");
    EXPECT_EQ(Cutin().frameMesh->GetTexture(), frame);
    EXPECT_EQ(Cutin().imageCharaMesh->GetTexture(), image);
    EXPECT_EQ(Cutin().GetAnimator()->GetInteger("rarity"), 3);
    harness.StepFrames(30);
    EXPECT_GT(CutinTime(), 0.4);

    // The two textures change places and the rarity changes too, so anything left over from the
    // first cut-in would show. The time is read before any frame is stepped, which makes exactly 0
    // the right expectation.
    game->StartSkillCutin(image, frame, "card_name_test", 5);
    EXPECT_EQ(CutinTime(), 0) << "the second cut-in starts from its first frame";
    EXPECT_EQ(Cutin().textName->Text(), "カード名");
    EXPECT_EQ(Cutin().frameMesh->GetTexture(), image);
    EXPECT_EQ(Cutin().GetAnimator()->GetInteger("rarity"), 5);

    Cutin().Pause(true);
    // Pausing a cut-in does more than stop its animator: the frame mesh is disabled as well and
    // comes back on resume.
    EXPECT_FALSE(Cutin().frameMesh->Enabled()) << "hidden while paused";
    Cutin().Pause(false);
    EXPECT_TRUE(Cutin().frameMesh->Enabled());
}

TEST(MovieAnimation, EndsOnlyOnceAFrameOfThePlayHasShownOnItsMesh) {
    engine::testing::Harness harness;
    auto* object = engine::SceneObject::Create("Movie");
    auto* movie = object->AddComponent<MovieAnimation>();
    // The controller and the mesh are assigned by hand before Init.
    movie->controller = object->AddComponent<engine::MovieComponent>();
    movie->meshRenderer = object->AddComponent<engine::MeshRenderer>();
    movie->Init(movie_fixture::Movie(3));
    EXPECT_TRUE(movie->IsReady());
    EXPECT_FALSE(movie->IsPlayEnd());
    movie->Prepare();
    EXPECT_TRUE(movie->Play());
    EXPECT_FALSE(movie->IsPlayEnd()) << "no frame yet";
    // The wait is limited to 600 frames, so a movie that fails to end fails the test instead of
    // hanging it.
    EXPECT_TRUE(harness.StepUntil([&] { return movie->IsPlayEnd(); }, 600));
    EXPECT_NE(movie->meshRenderer->GetTexture(), nullptr) << "the frames show on the mesh";

    movie->SetSortingOrder(1300);
    EXPECT_EQ(movie->meshRenderer->SortingOrder(), 1300);
    movie->SetActive(false);
    EXPECT_FALSE(movie->meshRenderer->Enabled());
    movie->Stop();
    // The movie had already ended once, so the false that follows shows that Stop clears the
    // finished state.
    harness.StepFrames(2);
    EXPECT_FALSE(movie->IsPlayEnd());
}

TEST(LegacyAnimation, MovesOnlyAfterAPlayAndOrdersTheRenderersActiveAtItsMaking) {
    engine::testing::Harness harness;
    engine::AnimationLibrary library = engine::AnimationLibrary::Parse(kMotions, "test");
    auto* object = engine::SceneObject::Create("Clip");
    object->AddComponent<engine::ClipPlayer>()->AddClip("Once", library.ClipNamed("Once"));
    // With automatic play off, the clip stands still until Play is called, which the first IsMove
    // check relies on.
    object->GetComponent<engine::ClipPlayer>()->SetAutoPlay(false);
    auto* shown =
        engine::SceneObject::Create("Shown", object)->AddComponent<engine::SpriteRenderer>();
    auto* hiddenObject = engine::SceneObject::Create("Hidden", object);
    auto* hidden = hiddenObject->AddComponent<engine::SpriteRenderer>();
    hiddenObject->SetActive(false);
    // Added last on purpose of the order checks below: the renderers are gathered when this
    // component is made, so Hidden must already be inactive by then to be left out.
    auto* clip = object->AddComponent<LegacyAnimation>();

    clip->Reset();
    EXPECT_FALSE(clip->IsMove()) << "nothing played yet";
    clip->Play("Once");
    harness.StepFrames(30);
    EXPECT_TRUE(clip->IsMove());
    clip->Reset();
    EXPECT_EQ(object->GetComponent<engine::ClipPlayer>()->Time(), 0);
    // Reset put the time back to 0, so a full second is needed again; 70 frames cover it, whereas
    // counting from Play would need fewer.
    harness.StepFrames(70);
    EXPECT_FALSE(clip->IsMove());

    clip->SetSortingOrder(1200);
    EXPECT_EQ(shown->SortingOrder(), 1200) << "absolute, not on top of its own order";
    EXPECT_EQ(hidden->SortingOrder(), 0) << "inactive when the animation was made";
    clip->SetEnable(false);
    EXPECT_FALSE(shown->Enabled());
}

TEST(FeverAnimation, ItsCopyTakesTheFeverOrdersByRendererAndHoldsItsParticlesWhileShown) {
    engine::testing::Harness harness;
    auto* object = engine::SceneObject::Create("Fever");
    object->AddComponent<engine::Animator>();
    // Seven renderers, one authored one order above the base; a particle system below them.
    std::vector<engine::SpriteRenderer*> authored;
    // Seven sprites give one more than the six that receive fever orders, so the last shows what
    // happens to the rest.
    for (int i = 0; i < 7; ++i) {
        authored.push_back(engine::SceneObject::Create("Sprite" + std::to_string(i), object)
                               ->AddComponent<engine::SpriteRenderer>());
        authored.back()->SetSortingOrder(1);
    }
    engine::SceneObject::Create("Stars", object)->AddComponent<engine::ParticleSystem>();
    auto* fever = object->AddComponent<FeverAnimation>();
    fever->InitTemplateProperty();

    auto* copyObject = engine::SceneObject::Instantiate(*object, nullptr);
    auto* copy = copyObject->GetComponent<FeverAnimation>();
    // Init runs on the copy, after InitTemplateProperty ran on the template, and it is the copy's
    // renderers that get new orders.
    copy->Init();
    std::vector<int> orders;
    for (const auto* renderer : copyObject->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        orders.push_back(renderer->SortingOrder());
    }
    // Orders go by position in the child list and are added to the authored 1: the first is -99 +
    // 1 = -98, the next two 606 + 1 = 607, then 604 + 1 = 605 twice and 605 + 1 = 606. The seventh
    // has no fever order and keeps 1.
    EXPECT_EQ(orders, (std::vector<int>{-98, 607, 607, 605, 605, 606, 1}))
        << "the star, the header and footer blend and add glows, the ripple; then as authored";
    EXPECT_EQ(authored[0]->SortingOrder(), 1) << "the template keeps its own";

    auto* particle = copyObject->GetComponentsInChildren<engine::ParticleSystem>(true).at(0);
    auto* templateParticle = object->GetComponentsInChildren<engine::ParticleSystem>(true).at(0);
    // Both particle systems are started, so that a pause reaching the template by mistake would be
    // seen.
    templateParticle->Play();
    particle->Play();
    copy->Pause(true);
    EXPECT_TRUE(particle->IsPaused());
    EXPECT_FALSE(copy->GetAnimator()->Enabled()) << "the animator holds too";
    EXPECT_TRUE(templateParticle->IsPlaying()) << "the copy holds its own particles";
    copy->Pause(false);
    EXPECT_TRUE(particle->IsPlaying());
    copyObject->SetActive(false);
    // The object is inactive at this point, so Pause(true) leaves the particles as they are.
    copy->Pause(true);
    EXPECT_FALSE(particle->IsPaused()) << "a hidden fever holds nothing";
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Animation
