/*
 * Runs whole frames through the render system and reads back the draw list that the headless
 * backend kept. Most tests register markers, small renderables with a hand-made sort key, and
 * compare the tags found in the list with the expected drawing order. Others use real sprites,
 * sorting groups and draw observers, telling renderers apart by vertex colour. The last test
 * checks the list's reuse of storage without any scene.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_observer.h"
#include "engine/render/headless_backend.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// A renderable with a fixed key that emits one marker vertex carrying its tag.
class Marker : public Renderable {
public:
    // Registers itself once its fields are set, so the order in which a test constructs its
    // markers is their registration order.
    Marker(int tag, RenderKey key, Camera* camera) : tag(tag), key(key), camera(camera) {
        Register(*this);
    }
    RenderKey SortKey() const override { return key; }
    Camera* RenderCamera() const override { return camera; }
    void Emit(DrawList& out) const override {
        // Throws before a command is added, so a failing marker leaves nothing half-built in the
        // list.
        if (throws) {
            throw std::runtime_error("broken marker");
        }
        DrawCommand& c = out.commands.emplace_back();
        // The tag travels as the x position. A single vertex is also what DrawnTags goes by to
        // tell a marker from a clearing quad.
        c.vertices.push_back({{static_cast<float>(tag), 0}, {}, Color::White()});
    }
    int tag;
    RenderKey key;
    Camera* camera;
    bool throws = false;
};

RenderKey CameraKey(const Camera* camera, std::string_view layer, int order, float distance = 0) {
    RenderKey k;
    // The depth is copied into the key here, so a camera's depth must be set before its markers
    // are made.
    k.cameraDepth = camera->Depth();
    k.sortingLayerPosition = SortingLayers::ByName(layer).position;
    k.sortingOrder = order;
    k.distance = distance;
    return k;
}

RenderKey OverlayKey(int order) {
    RenderKey k;
    k.overlay = true;
    k.sortingOrder = order;
    return k;
}

// Marker tags in draw order; -1 stands for a camera's clearing quad.
std::vector<int> DrawnTags(const DrawList& list) {
    std::vector<int> tags;
    for (const DrawCommand& c : list.commands) {
        tags.push_back(c.vertices.size() == 1 ? static_cast<int>(c.vertices[0].position.x) : -1);
    }
    return tags;
}

class RenderSystemTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const char* name, float depth) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition({0, 0, -10});
        Camera* camera = object->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }
    // Returns a reference to the backend's list, not a copy, so finish reading one frame before
    // asking for the next.
    const DrawList& Frame() {
        harness.StepFrames(1);
        return static_cast<HeadlessBackend&>(system.Backend()).LastDrawList();
    }

    testing::Harness harness;
    // Must stay below the harness: members are built in order of declaration, and this one needs
    // the harness's runtime.
    RenderSystem system{harness.GetRuntime()};
};

TEST_F(RenderSystemTest, SortsCamerasByDepthThenLayersOrdersAndDistanceThenOverlays) {
    Camera* front = MakeCamera("Front", 1);
    Camera* back = MakeCamera("Back", 0);
    Camera* off = MakeCamera("Off", 2);
    off->SetEnabled(false);
    front->SetClearColor({0, 0, 1, 1});
    back->SetClearColor({1, 0, 0, 1});
    // Registered out of order on purpose.
    Marker m1(1, OverlayKey(5), nullptr);
    Marker m2(2, OverlayKey(-3), nullptr);
    Marker m3(3, CameraKey(front, "Default", 0), front);
    Marker m4(4, CameraKey(back, "Foreground", -100), back);
    Marker m5(5, CameraKey(back, "Background", 100), back);
    Marker m6(6, CameraKey(back, "Default", 0, 10), back);
    Marker m7(7, CameraKey(back, "Default", 0, 20), back);
    Marker m8(8, CameraKey(back, "Default", 1), back);
    Marker m9(9, CameraKey(back, "Default", 0), nullptr);  // no camera: not drawn
    Marker m10(10, CameraKey(off, "Default", 0), off);     // camera off: not drawn
    Marker m11(11, CameraKey(back, "Popup", 0), back);
    Marker m12(12, CameraKey(back, "Popup", 0), back);  // ties keep registration order

    const DrawList& list = Frame();
    // The first camera covers the screen, so its clearing is the list's clear colour.
    EXPECT_EQ(list.clearColor, (Color{1, 0, 0, 1}));
    // The back camera has the lower depth and goes first. Its layers run Background (5), Default,
    // Foreground (4, despite order -100) and Popup (11, 12). Within Default, order 0 precedes
    // order 1, and at equal order the farther marker comes first: 7 at distance 20, 6 at 10, then
    // 8. Then come the front camera's clearing and its marker 3, and last the overlays by order: 2
    // at -3, 1 at 5.
    EXPECT_EQ(DrawnTags(list), (std::vector<int>{5, 7, 6, 8, 4, 11, 12, -1, 3, 2, 1}));
    // Index 7 is the -1 above, the front camera's clearing quad, which carries that camera's blue.
    EXPECT_EQ(list.commands[7].vertices[0].color, (Color{0, 0, 1, 1}));
}

// Enough items, in an order of registration unlike the drawing order, that the sort merges
// runs of every length; equal keys keep the order they registered in.
TEST_F(RenderSystemTest, ManyOverlaysDrawByOrderAndTiesByRegistration) {
    // Markers are registered by reference, so they must stay at one address. The pointers may move
    // when the vector grows; the markers do not.
    std::vector<std::unique_ptr<Marker>> markers;
    std::vector<std::pair<int, int>> expected;  // (order, tag)
    for (int tag = 0; tag < 37; ++tag) {
        // Tags 0 to 4 get orders 0, 2, 4, 1, 3 and the cycle repeats, so each order is shared by
        // seven or eight markers registered apart from one another.
        const int order = (tag * 7) % 5;
        markers.push_back(std::make_unique<Marker>(tag, OverlayKey(order), nullptr));
        expected.emplace_back(order, tag);
    }
    // Compares the order alone; the stable sort leaves ties in tag order, which is registration
    // order.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> tags;
    for (const auto& [order, tag] : expected) {
        tags.push_back(tag);
    }
    EXPECT_EQ(DrawnTags(Frame()), tags);
    // A second frame reuses the first one's room and draws the same.
    EXPECT_EQ(DrawnTags(Frame()), tags);
}

TEST_F(RenderSystemTest, DrawsBeforeIsAStrictOrder) {
    // The overlay has the lowest order and the camera item the highest, so the results below can
    // only come from the overlay flag.
    RenderKey overlay = OverlayKey(-32768), camera;
    camera.sortingOrder = 32767;
    EXPECT_TRUE(DrawsBefore(camera, overlay));
    EXPECT_FALSE(DrawsBefore(overlay, camera));
    // A strict order never puts an item before itself; std::stable_sort and its kind rely on that.
    EXPECT_FALSE(DrawsBefore(camera, camera));
    RenderKey deeper = camera;
    deeper.cameraDepth = 1;
    // Even with the lowest order, the item of the deeper camera draws later: depth is compared
    // first.
    deeper.sortingOrder = -32768;
    EXPECT_TRUE(DrawsBefore(camera, deeper));
    RenderKey overlayLater = OverlayKey(0);
    overlayLater.sortingLayerPosition = -5;  // overlays sort by order alone
    EXPECT_TRUE(DrawsBefore(overlay, overlayLater));
    // A broken transform's NaN distance sorts as 0 instead of breaking the sort.
    RenderKey broken = camera;
    // NaN compares false with every number, so if used raw it would seem equal to all distances at
    // once, and a sort cannot work with that. False in both directions means the two keys tie.
    broken.distance = NAN;
    EXPECT_FALSE(DrawsBefore(broken, camera));
    EXPECT_FALSE(DrawsBefore(camera, broken));
}

TEST_F(RenderSystemTest, ACameraBandClipsItsItemsAndClearsItsViewport) {
    Camera* camera = MakeCamera("Main Camera", 0);
    // A quarter to three quarters of a screen 640 wide: x from 160 to 480.
    camera->SetViewportRect({0.25f, 0, 0.5f, 1});
    Marker inside(1, CameraKey(camera, "Default", 0), camera);
    Marker overlay(2, OverlayKey(0), nullptr);
    const DrawList& list = Frame();
    // The band does not cover the screen, so its colour cannot serve as the clear colour for the
    // whole list. The list clears to black and the band gets a quad of its own, the -1 below.
    EXPECT_EQ(list.clearColor, Color::Black());
    ASSERT_EQ(DrawnTags(list), (std::vector<int>{-1, 1, 2}));
    // Vertices 4 and 1 are opposite corners of the clearing quad, enough to fix its extent.
    EXPECT_EQ(list.commands[0].vertices[4].position, (Vec2{160, 0}));
    EXPECT_EQ(list.commands[0].vertices[1].position, (Vec2{480, 1136}));
    EXPECT_EQ(list.commands[1].clip, (Rect{160, 0, 320, 1136}));
    // Overlays belong to no camera, so the band does not clip them.
    EXPECT_FALSE(list.commands[2].clip.has_value());
}

TEST_F(RenderSystemTest, AFailingRenderableIsLoggedAndTheFrameGoesOn) {
    Camera* camera = MakeCamera("Main Camera", 0);
    Marker good(1, CameraKey(camera, "Default", 0), camera);
    Marker bad(2, CameraKey(camera, "Default", 1), camera);
    bad.throws = true;
    Marker later(3, CameraKey(camera, "Default", 2), camera);
    // The marker after the broken one still draws, so the exception ends one item and not the
    // frame.
    EXPECT_EQ(DrawnTags(Frame()), (std::vector<int>{1, 3}));
    ASSERT_EQ(harness.LogsOfType(LogType::Exception).size(), 1u);
    EXPECT_NE(harness.LogsOfType(LogType::Exception)[0].condition.find("broken marker"),
              std::string::npos);
}

TEST_F(RenderSystemTest, SortingGroupsDrawTheirRenderersTogether) {
    Camera* camera = MakeCamera("Main Camera", 0);
    camera->SetTaggedMain(true);
    auto sprite = CreateSprite(std::make_shared<Texture>(4, 4));
    // Numbers the renderers in the order they are made, as the comments beside the calls show. Red
    // goes beyond 1 here, so the test also needs colours to reach the vertices without being
    // clamped.
    int next = 1;
    // Each renderer is told apart by the red of its colour.
    auto renderer = [&](SceneObject* parent, int order) {
        auto* r = SceneObject::Create("r", parent)->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(order);
        r->SetColor({static_cast<float>(next++), 1, 1, 1});
        return r;
    };
    auto group = [&](int order) {
        auto* g = SceneObject::Create("block")->AddComponent<SortingGroup>();
        g->SetSortingOrder(order);
        return g;
    };
    SortingGroup* first = group(5);
    renderer(&first->Owner(), 10);   // 1
    renderer(&first->Owner(), -10);  // 2
    renderer(nullptr, 6);            // 3: between groups by its own order
    renderer(nullptr, 4);            // 4
    SortingGroup* second = group(5);
    renderer(&second->Owner(), 0);  // 5
    SortingGroup* off = group(100);
    renderer(&off->Owner(), 50);  // 6: its group is off, so it sorts alone
    off->SetEnabled(false);

    std::vector<int> drawn;
    for (const DrawCommand& c : Frame().commands) {
        drawn.push_back(static_cast<int>(c.vertices[0].color.r));
    }
    // Outside a group, a renderer sorts by its own order: 4 at order 4, 3 at order 6. Both groups
    // have order 5, so the first made comes first, and its members 2 and 1 sort by their inner
    // orders -10 and 10 without 5 slipping between them. With its group off, 6 uses its own 50 and
    // comes last.
    EXPECT_EQ(drawn, (std::vector<int>{4, 2, 1, 5, 3, 6}));
}

// Tints its sprite only while a camera draws it, as a colour group does.
struct DrawTint : Component, DrawObserver {
    explicit DrawTint(Color tint) : tint(tint) {}
    // Registration follows the enabled state, so a disabled tint gets no more calls.
    void OnEnable() override { Register(*this, Owner()); }
    void OnDisable() override { Unregister(*this); }
    void OnWillDraw(Camera& camera) override {
        cameras.push_back(&camera);
        auto* r = Owner().GetComponent<SpriteRenderer>();
        // Read again at every draw, so a colour set between frames is kept. OnDrawn puts it back;
        // without that the tint would multiply in again each time.
        base = r->GetColor();
        r->SetColor(base * tint);
    }
    void OnDrawn(Camera&) override { Owner().GetComponent<SpriteRenderer>()->SetColor(base); }
    Color tint;
    Color base;
    std::vector<Camera*> cameras;
};

TEST_F(RenderSystemTest, DrawObserversTintOnlyWhileTheirCameraDraws) {
    Camera* camera = MakeCamera("Main Camera", 0);
    camera->SetTaggedMain(true);
    auto* sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(CreateSprite(std::make_shared<Texture>(4, 4)));
    auto* tint = sprite->Owner().AddComponent<DrawTint>(Color{1, 0.5f, 0.5f, 0.5f});
    auto* plain = SceneObject::Create("plain")->AddComponent<SpriteRenderer>();
    plain->SetSprite(sprite->GetSprite());
    // Order 1 puts the plain sprite second, so command 0 is the tinted one. The sprite is shared,
    // which shows that the tint stays with its renderer.
    plain->SetSortingOrder(1);

    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].vertices[0].color, (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(list.commands[1].vertices[0].color, Color::White());
    // The frame is over, so the renderer must have its own colour back although the emitted
    // vertices were tinted.
    EXPECT_EQ(sprite->GetColor(), Color::White());
    EXPECT_EQ(tint->cameras, std::vector<Camera*>{camera});

    tint->SetEnabled(false);
    EXPECT_EQ(Frame().commands[0].vertices[0].color, Color::White());
    // Still the one call from the first frame: disabling stopped the observer.
    EXPECT_EQ(tint->cameras.size(), 1u);
}

// A cleared list hands its vertex storage to the next commands: they must still start empty.
TEST(DrawList, CommandsAfterAClearStartEmpty) {
    DrawList list;
    list.clearColor = Color::White();
    // Leaves three commands with six vertices each for Clear to recycle.
    for (int i = 0; i < 3; ++i) {
        list.Add(nullptr).vertices.resize(6);
    }
    list.Clear();
    EXPECT_TRUE(list.commands.empty());
    EXPECT_EQ(list.clearColor, Color::Black());
    const Rect clip{1, 2, 3, 4};
    // One more than before, so the first three can take recycled storage and the fourth has to be
    // new. Clip, greyscale and added colour must be the ones passed now.
    for (int i = 0; i < 4; ++i) {
        const DrawCommand& c = list.Add(nullptr, clip, 0.5f, Color::White());
        EXPECT_TRUE(c.vertices.empty());
        EXPECT_EQ(c.clip, clip);
        EXPECT_EQ(c.greyscale, 0.5f);
        EXPECT_EQ(c.addColor, Color::White());
    }
}

}  // namespace
}  // namespace engine
