/*
 * Checks that sorting orders recorded on a template act as offsets in its copy, and that changes
 * to the copy leave the template alone. The order of steps matters: the renderers get their
 * orders, the template records them, and then the copy is made and shifted.
 */
#include <gtest/gtest.h>

#include "Scenes/Game/GameSortingObjectBase.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Game {
namespace {

TEST(GameSortingObjectBase, ShiftsEveryRendererOnTopOfItsTemplateOrderInTheCopyToo) {
    engine::testing::Harness harness;
    auto* root = engine::SceneObject::Create("Anim");
    auto* sorting = root->AddComponent<GameSortingObjectBase>();
    // The uneven gaps show that relative orders survive: with 300 set, 5 becomes 305, not the
    // third place in a row.
    const int authored[] = {0, 1, 5};
    for (int order : authored) {
        auto* child = engine::SceneObject::Create("r" + std::to_string(order), root);
        child->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(order);
        child->SetActive(order != 1);  // an inactive renderer is recorded too
    }
    sorting->InitTemplateProperty();
    root->SetActive(false);

    // InitTemplateProperty is not called on the copy, so the shift relies on what the template
    // recorded being carried over.
    auto* copy = engine::SceneObject::Instantiate(*root, nullptr);
    copy->GetComponent<GameSortingObjectBase>()->SetSortingOrder(
        static_cast<int>(GameSortingOrder::SkillAnimationBlockFront));
    // The root was switched off before copying and one child is inactive, so the search has to
    // include inactive objects to find all three.
    const auto renderers = copy->GetComponentsInChildren<engine::SpriteRenderer>(true);
    ASSERT_EQ(renderers.size(), 3u);
    EXPECT_EQ(renderers[0]->SortingOrder(), 300);
    EXPECT_EQ(renderers[1]->SortingOrder(), 301);
    EXPECT_EQ(renderers[2]->SortingOrder(), 305);
    // The template keeps its own orders.
    EXPECT_EQ(root->GetComponentsInChildren<engine::SpriteRenderer>(true)[2]->SortingOrder(), 5);

    copy->GetComponent<GameSortingObjectBase>()->SetRendererEnable(false);
    EXPECT_FALSE(renderers[0]->Enabled());
    EXPECT_TRUE(root->GetComponentsInChildren<engine::SpriteRenderer>(true)[0]->Enabled());

    // No renderers: nothing to do.
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<GameSortingObjectBase>();
    bare->InitTemplateProperty();
    bare->SetSortingOrder(10);
    EXPECT_EQ(bare->RendererCount(), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
