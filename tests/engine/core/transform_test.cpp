/*
 * Checks how an object's placement combines with its parent's, how a change of parent or sibling
 * order affects it, and how Euler angles survive a trip through a quaternion. The tests that build
 * objects construct a Harness before the first SceneObject::Create, then set and read placements
 * through GetTransform. Vectors are compared with a small tolerance per axis, since rotation
 * arithmetic leaves rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/testing/harness.h"

using engine::SceneObject;
using engine::Vec3;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, WorldPlacementFollowsTheParentChain) {
    engine::testing::Harness h;
    SceneObject* parent = SceneObject::Create("p");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    SceneObject* child = SceneObject::Create("c", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // The child's offset is scaled, then rotated, then moved: (1, 0, 0) doubles to (2, 0, 0), the
    // quarter turn about Z makes it (0, 2, 0), and adding the parent's position gives (10, 2, 0).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    ExpectNear(child->GetTransform().EulerAngles(), {0, 0, 90});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});

    child->GetTransform().SetPosition({10, 4, 0});
    // Setting a world position runs the chain backwards: (10, 4, 0) less the parent's position is
    // (0, 4, 0), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
    ExpectNear(child->GetTransform().LocalPosition(), {2, 0, 0});
    ExpectNear(child->GetTransform().InverseTransformPoint({10, 4, 0}), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsLocalOrWorldPlacement) {
    for (bool keepWorld : {false, true}) {
        SCOPED_TRACE(keepWorld ? "keep world" : "keep local");
        engine::testing::Harness h;
        SceneObject* a = SceneObject::Create("a");
        a->GetTransform().SetLocalPosition({5, 5, 0});
        SceneObject* b = SceneObject::Create("b");
        b->GetTransform().SetLocalPosition({-3, 1, 0});
        b->GetTransform().SetLocalScale({2, 2, 2});
        SceneObject* o = SceneObject::Create("o", a);
        o->GetTransform().SetLocalPosition({1, 1, 0});
        o->SetParent(b, keepWorld);
        if (keepWorld) {
            // The old world position is (5, 5, 0) + (1, 1, 0). Since the new parent doubles sizes,
            // keeping a world scale of 1 takes a local scale of 0.5.
            ExpectNear(o->GetTransform().Position(), {6, 6, 0});
            ExpectNear(o->GetTransform().LossyScale(), {1, 1, 1});
        } else {
            ExpectNear(o->GetTransform().LocalPosition(), {1, 1, 0});
            // The untouched local offset is now doubled by the new parent: -3 + 2 * 1 = -1 and 1 +
            // 2 * 1 = 3.
            ExpectNear(o->GetTransform().Position(), {-1, 3, 0});
        }
        EXPECT_EQ(o->Parent(), b);
        EXPECT_EQ(a->ChildCount(), 0u);
    }
}

TEST(Transform, EulerAnglesReadBack) {
    for (Vec3 angles :
         {Vec3{0, 0, 0}, Vec3{0, 0, 45}, Vec3{0, 0, 270}, Vec3{30, 60, 10}, Vec3{10, 200, 300}}) {
        engine::Quat q = engine::Quat::FromEuler(angles);
        engine::Quat back = engine::Quat::FromEuler(q.ToEuler());
        Vec3 p{1, 2, 3};
        // Different angle triples can describe the same rotation, so the test compares where a
        // point lands and not the angles themselves.
        ExpectNear(q.Rotate(p), back.Rotate(p));
    }
    ExpectNear(engine::Quat::FromEuler({0, 0, 45}).ToEuler(), {0, 0, 45});
}

TEST(Hierarchy, SiblingOrderPathsAndCycles) {
    engine::testing::Harness h;
    SceneObject* root = SceneObject::Create("Canvas");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", root);
    SceneObject* leaf = SceneObject::Create("Leaf", b);
    EXPECT_EQ(b->SiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    b->SetAsLastSibling();
    EXPECT_EQ(root->Child(1), b);

    EXPECT_EQ(root->Find("B/Leaf"), leaf);
    EXPECT_EQ(root->Find("B/Missing"), nullptr);
    EXPECT_EQ(h.Find("Canvas/B/Leaf"), leaf);
    b->SetActive(false);
    EXPECT_EQ(h.Find("Canvas/B/Leaf"), nullptr) << "scene search sees active objects only";
    EXPECT_EQ(root->Find("B/Leaf"), leaf) << "a child search sees inactive ones too";
    // The leaf already hangs below root by way of B, so this move would close a loop.
    EXPECT_THROW(root->SetParent(leaf), std::invalid_argument);
}
