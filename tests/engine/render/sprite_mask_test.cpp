/*
 * Checks which renderers a sprite mask applies to and which pixels it then lets through. The range
 * test asks Masks directly with hand-made sort keys. The drawing tests go the whole way: a fixture
 * sets up a camera, a white picture and a half-opaque mask, a stepped frame renders them through
 * RenderSystem into a software backend, and single pixels are read back. One test also builds a
 * draw list itself, to see which commands share a mask object.
 */
#include "engine/render/sprite_mask.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

constexpr int kSkillFront = 1170887237;

TEST(SpriteMaskRangeTest, ACustomRangeHoldsWhatSortsAfterTheBackUpToTheFront) {
    testing::Harness harness;
    auto* mask = SceneObject::Create("mask")->AddComponent<SpriteMask>();
    mask->SetCustomRangeActive(true);
    mask->SetFrontSortingLayerId(kSkillFront);
    mask->SetFrontSortingOrder(0);
    mask->SetBackSortingLayerId(SortingLayers::kDefaultId);
    mask->SetBackSortingOrder(0);
    // The key takes the layer's position, not its id, because ids do not follow the drawing order:
    // Default has id 0 but is not the rearmost layer.
    auto key = [](std::string_view layer, int order) {
        RenderKey k;
        k.sortingLayerPosition = SortingLayers::ByName(layer).position;
        k.sortingOrder = order;
        return k;
    };
    const std::string_view skillFront = SortingLayers::ById(kSkillFront).name;
    struct Case {
        std::string_view layer;
        int order;
        bool masked;
    };
    // The range runs from (Default, 0), left out, to (front layer, 0), taken in. The layer is
    // compared first and the order settles ties only within one layer: Default at 32767 is still
    // behind the front layer, and that layer at -5 is still in front of Default. So Default 0 and
    // the front layer at 1 both fall just outside.
    const Case cases[] = {
        {"Default", -1, false},   {"Default", 0, false},     {"Default", 1, true},
        {"Default", 32767, true}, {skillFront, -5, true},    {skillFront, 0, true},
        {skillFront, 1, false},   {"Background", 10, false}, {"TouchStopper", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mask->Masks(key(c.layer, c.order)), c.masked) << c.layer << " " << c.order;
    }
    // With the custom range off, its bounds no longer count, and even a key far behind the back
    // bound is masked.
    mask->SetCustomRangeActive(false);
    EXPECT_TRUE(mask->Masks(key("Background", -100)));
}

// A 64 × 64 screen, 8 pixels a unit; a white 4 × 4 unit sprite over the centre and a mask of
// the same size whose left half is opaque.
class SpriteMaskDrawTest : public ::testing::Test {
protected:
    SpriteMaskDrawTest() {
        Screen::SetSize(64, 64);
        SceneObject* eye = SceneObject::Create("camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        // Half the view's height in units: 8 units on 64 pixels make 8 pixels a unit, so the
        // picture covers pixels 16 to 48 both ways.
        camera->SetOrthographicSize(4);
        camera->SetClearColor(Color::Black());
        auto white = std::make_shared<Texture>(4, 4);
        for (auto& byte : white->MutablePixels()) {
            byte = 255;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = white;
        sprite->rect = {0, 0, 4, 4};
        sprite->pixelsPerUnit = 1;
        renderer = SceneObject::Create("picture")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(5);

        auto half = std::make_shared<Texture>(2, 1);
        // Only the last byte, the right texel's alpha, differs. Both texels are white, so it is
        // alpha alone that shapes the mask.
        half->MutablePixels() = {255, 255, 255, 255, 255, 255, 255, 0};
        auto shape = std::make_shared<Sprite>();
        shape->texture = half;
        shape->rect = {0, 0, 2, 1};
        shape->pixelsPerUnit = 0.5f;
        mask = SceneObject::Create("mask")->AddComponent<SpriteMask>();
        mask->SetSprite(shape);
        // Two texels by one at half a texel a unit make 4 × 2 units; doubling the height gives the
        // picture's 4 × 4.
        mask->Owner().GetTransform().SetLocalScale({1, 2, 1});
    }
    ~SpriteMaskDrawTest() override { Screen::SetSize(640, 1136); }

    // The cast holds because the fixture itself hands a SoftwareBackend to RenderSystem below.
    SoftwareBackend& Pixels() { return static_cast<SoftwareBackend&>(rendering.Backend()); }

    // Must stay above rendering: members are built in the order they are declared and destroyed in
    // reverse, and rendering is built from the harness's runtime.
    testing::Harness harness;
    RenderSystem rendering{harness.GetRuntime(), std::make_unique<SoftwareBackend>()};
    SpriteRenderer* renderer;
    SpriteMask* mask;
};

TEST_F(SpriteMaskDrawTest, TheInteractionDecidesWhichSideOfTheMaskDraws) {
    struct Case {
        const char* name;
        SpriteMaskInteraction interaction;
        bool maskOn;
        bool customRangeMissesIt;
        bool left, right;  // drawn at the left and right half of the picture
    };
    // Without a mask that applies, an inside renderer draws nothing and an outside one draws
    // whole. A mask whose range misses the picture counts as no mask, so the last case ends like
    // the fourth.
    const Case cases[] = {
        {"none", SpriteMaskInteraction::None, true, false, true, true},
        {"inside", SpriteMaskInteraction::VisibleInsideMask, true, false, true, false},
        {"outside", SpriteMaskInteraction::VisibleOutsideMask, true, false, false, true},
        {"inside, no mask", SpriteMaskInteraction::VisibleInsideMask, false, false, false, false},
        {"outside, no mask", SpriteMaskInteraction::VisibleOutsideMask, false, false, true, true},
        {"inside, out of range", SpriteMaskInteraction::VisibleInsideMask, true, true, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->SetMaskInteraction(c.interaction);
        mask->SetEnabled(c.maskOn);
        mask->SetCustomRangeActive(c.customRangeMissesIt);
        // The picture has order 5, so a front at 4 ends the range just short of it. The value
        // matters only in the case that turns the custom range on.
        mask->SetFrontSortingOrder(4);
        harness.StepFrames(1);
        // Pixel 20 lies in the picture's left half, 16 to 32, and pixel 43 in its right half, 32
        // to 48.
        EXPECT_EQ(Pixels().PixelAt(20, 32).r, c.left ? 1.0f : 0.0f);
        EXPECT_EQ(Pixels().PixelAt(43, 32).r, c.right ? 1.0f : 0.0f);
        EXPECT_EQ(Pixels().PixelAt(60, 32).r, 0.0f);  // beside the picture
    }
}

// Renderers that meet the same masks share one per draw list; the next list sees the masks
// where they are then.
TEST_F(SpriteMaskDrawTest, RenderersShareTheirMaskWithinAListAndTheNextListFollowsAMove) {
    auto* beside = SceneObject::Create("beside")->AddComponent<SpriteRenderer>();
    beside->SetSprite(renderer->GetSprite());
    beside->SetSortingOrder(6);
    auto* outside = SceneObject::Create("outside")->AddComponent<SpriteRenderer>();
    outside->SetSprite(renderer->GetSprite());
    outside->SetSortingOrder(7);
    renderer->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    beside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);

    DrawList list;
    RenderSystem::BuildDrawList(list);
    // Plain pointers into the list's masks; they stay valid to the end of the test because the
    // list keeps its commands.
    std::vector<const DrawMask*> masks;
    for (const DrawCommand& command : list.commands) {
        if (command.mask) {
            masks.push_back(command.mask.get());
        }
    }
    ASSERT_EQ(masks.size(), 3u);
    // Orders 5, 6 and 7 put the two inside renderers first and the outside one last, which the
    // indices rely on.
    EXPECT_EQ(masks[0], masks[1]) << "the two inside renderers share one mask";
    EXPECT_NE(masks[1], masks[2]) << "the outside renderer meets the mask the other way";
    EXPECT_TRUE(masks[0]->visibleInside);
    EXPECT_FALSE(masks[2]->visibleInside);

    // The mask's opaque half moved right: the inside renderers draw there instead.
    outside->SetEnabled(false);
    // Two units are 16 pixels, so the opaque half now covers 32 to 48: pixel 20 goes dark and 35
    // turns white. The outside renderer had to be switched off first, or it would fill pixel 20
    // itself.
    mask->Owner().GetTransform().SetPosition({2, 0, 0});
    harness.StepFrames(1);
    EXPECT_EQ(Pixels().PixelAt(20, 32).r, 0.0f);
    EXPECT_EQ(Pixels().PixelAt(35, 32).r, 1.0f);
    EXPECT_EQ(masks[0]->parts.size(), 1u) << "a list still held keeps its masks as they were";
}

}  // namespace
}  // namespace engine
