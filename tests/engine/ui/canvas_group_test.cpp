// The groups above an object, found among the other components of each ancestor, combine into
// its alpha, its interaction and its raycasts up to a group that ignores the groups above it.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// The test below fills this struct by position. Four of its fields are adjacent bools, so
// reordering them would still compile but change what the cases mean.
struct Group {
    bool present = false;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParents = false;
    bool enabled = true;
};

// The three groups belong to nested objects, top outermost. The last three fields are the results
// expected for the leaf alone.
struct Case {
    const char* name;
    Group top;
    Group middle;
    Group leaf;
    float alpha;
    bool interaction;
    bool raycasts;
};

// An absent group adds no component at all, which is a different situation from a group whose
// settings have no effect.
void Place(engine::SceneObject& object, const Group& group) {
    if (!group.present) {
        return;
    }
    auto* g = object.AddComponent<engine::CanvasGroup>();
    g->SetAlpha(group.alpha);
    g->SetInteractable(group.interactable);
    g->SetBlocksRaycasts(group.blocksRaycasts);
    g->SetIgnoreParentGroups(group.ignoreParents);
    g->SetEnabled(group.enabled);
}

TEST(CanvasGroup, TheGroupsAboveAnObjectCombineUpToOneThatIgnoresItsParents) {
    const Group none;
    const Group half{true, 0.5f, true, true, false, true};
    const Group locked{true, 1, false, true, false, true};
    const Group halfLocked{true, 0.5f, false, true, false, true};
    const Group passThrough{true, 1, true, false, false, true};
    const Group ownHalf{true, 0.5f, true, true, true, true};
    // Every setting here would change the result if it leaked through, so a neutral outcome shows
    // that the disabled group is skipped entirely.
    const Group disabledLocked{true, 0, false, false, false, false};
    // Alphas multiply, so two halves give 0.25. When the middle group ignores its parents, the
    // result is its own 0.5, and the lock above it no longer counts. In the last row the leaf's
    // own group turns raycasts off while the lock at the top still stops interaction.
    const Case cases[] = {
        {"no group", none, none, none, 1, true, true},
        {"two halves nest", half, half, none, 0.25f, true, true},
        {"a lock above", halfLocked, none, none, 0.5f, false, true},
        {"a group that ignores those above", halfLocked, ownHalf, none, 0.5f, true, true},
        {"a disabled group does nothing", none, disabledLocked, none, 1, true, true},
        {"on the object itself, beside its image", locked, none, passThrough, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps groups from one row out of the next.
        ui_test::UiFixture f;
        engine::Image* top = f.Box("top", {320, 568}, {200, 200});
        engine::Image* middle =
            ui_test::UiFixture::Child("middle", &top->Owner(), {0, 0}, {100, 100});
        // Each object carries an Image, so its group has to be found among other components.
        engine::Image* leaf = ui_test::UiFixture::Child("leaf", &middle->Owner(), {0, 0}, {50, 50});
        Place(top->Owner(), c.top);
        Place(middle->Owner(), c.middle);
        Place(leaf->Owner(), c.leaf);
        EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(leaf->Owner()), c.alpha);
        EXPECT_EQ(engine::CanvasGroup::AllowsInteraction(leaf->Owner()), c.interaction);
        EXPECT_EQ(engine::CanvasGroup::AllowsRaycasts(leaf->Owner()), c.raycasts);
    }
}

}  // namespace
