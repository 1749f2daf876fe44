/*
 * Drops boxes through trigger zones and onto a floor, and compares what the handlers heard with an
 * exact, ordered list of strings. A Recorder sits on the same object as a collider and notes
 * enters and exits as a prefix plus the other object's name, so a missing, doubled or misplaced
 * callback changes the list. Layer tests judge by where the boxes come to rest, and the last test
 * checks the layer table alone, without a world. The simulated tests use Box2D, since they need
 * bodies that fall.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/contact_handler_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

// Records what its object's colliders hear; may act on a trigger's enter.
class Recorder : public Component, public ContactHandler2D {
public:
    void OnCollisionEnter2D(Collider2D& other) override { log("collide+", other); }
    void OnCollisionExit2D(Collider2D& other) override { log("collide-", other); }
    void OnTriggerEnter2D(Collider2D& other) override {
        // Recorded before the hook runs, so the enter is in the list even when the hook throws or
        // destroys the other object.
        log("trigger+", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit2D(Collider2D& other) override { log("trigger-", other); }

    std::vector<std::string> heard;
    std::function<void(Collider2D&)> onEnter;

private:
    void log(const char* what, Collider2D& other) {
        heard.push_back(std::string(what) + other.Owner().Name());
    }
};

using Heard = std::vector<std::string>;

class ContactTest : public ::testing::Test {
protected:
    ContactTest() {
        // The floor is 1 high and centred at -0.5, which puts its top at y = 0: a unit box rests
        // at 0.5.
        w.MakeBox("floor", {0, -0.5f}, 20, 1, false);
        floorHeard = w.harness.Find("floor")->AddComponent<Recorder>();
    }
    PhysicsWorld w{Driver::Box2D};
    Recorder* floorHeard;
};

TEST_F(ContactTest, ATriggerReportsEnterAndExitOnceForASplitOutline) {
    auto* zone = w.MakeBox("zone", {0, 3}, 4, 1, false);
    // A concave outline: two pieces, one pair.
    zone->SetPoints(std::vector<Vec2>{{-2, 0}, {2, 0}, {2, 1}, {0, 0.5f}, {-2, 1}});
    zone->SetTrigger(true);
    auto* zoneHeard = zone->Owner().AddComponent<Recorder>();
    // The box falls along x = 0, where the outline dips to half its height, and must still give
    // one enter and one exit for the whole zone.
    auto* box = w.MakeBox("box", {0, 6}, 0.5f, 0.5f);
    auto* boxHeard = box->Owner().AddComponent<Recorder>();
    w.Steps(120);
    EXPECT_EQ(zoneHeard->heard, (Heard{"trigger+box", "trigger-box"}));
    EXPECT_EQ(boxHeard->heard, (Heard{"trigger+zone", "trigger-zone", "collide+floor"}));
    EXPECT_EQ(floorHeard->heard, (Heard{"collide+box"}));
}

TEST_F(ContactTest, AHandlerMayDestroyOrSwitchOffABodyInItsCallback) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        w.harness.ClearLogs();
        auto* zone = w.MakeBox("zone", {0, 3}, 4, 1, false);
        zone->SetTrigger(true);
        auto* zoneHeard = zone->Owner().AddComponent<Recorder>();
        // Runs inside the contact callback, so the body goes away while contacts are still being
        // reported.
        zoneHeard->onEnter = [destroy](Collider2D& other) {
            if (destroy) {
                SceneObject::Destroy(&other.Owner());
            } else {
                other.Owner().SetActive(false);
            }
        };
        auto* box = w.MakeBox("box", {0, 4.5f}, 0.5f, 0.5f);
        // A Ref can be tested after the object is destroyed. A plain pointer could not tell the
        // two rounds apart.
        Ref<SceneObject> boxRef = &box->Owner();
        w.Steps(120);
        // The exit arrives although the box left by being destroyed or switched off, and the other
        // object's name can still be read at that moment.
        EXPECT_EQ(zoneHeard->heard, (Heard{"trigger+box", "trigger-box"}));
        EXPECT_EQ(floorHeard->heard, Heard{});
        EXPECT_TRUE(w.harness.LogsOfType(LogType::Exception).empty());
        EXPECT_EQ(static_cast<bool>(boxRef), !destroy);
        // Both rounds use the same names and places, so the zone and a merely deactivated box are
        // cleared before the next one. The floor's recorder lives through both and must stay
        // empty.
        SceneObject::Destroy(&zone->Owner());
        if (boxRef) {
            SceneObject::Destroy(boxRef.Get());
        }
        w.Steps(1);
    }
}

TEST_F(ContactTest, AThrowingHandlerIsLoggedAndLaterContactsStillArrive) {
    auto* zone = w.MakeBox("zone", {0, 3}, 4, 1, false);
    zone->SetTrigger(true);
    auto* zoneHeard = zone->Owner().AddComponent<Recorder>();
    zoneHeard->onEnter = [](Collider2D&) { throw std::runtime_error("broken handler"); };
    auto* box = w.MakeBox("box", {0, 4}, 0.5f, 0.5f);
    auto* boxHeard = box->Owner().AddComponent<Recorder>();
    w.Steps(90);
    // One throw gives one logged exception. The zone's own exit and the box's later contacts
    // arrive as if the handler had returned normally.
    EXPECT_EQ(w.harness.LogsOfType(LogType::Exception).size(), 1u);
    EXPECT_EQ(zoneHeard->heard, (Heard{"trigger+box", "trigger-box"}));
    EXPECT_EQ(boxHeard->heard, (Heard{"trigger+zone", "trigger-zone", "collide+floor"}));
}

TEST_F(ContactTest, TheMatrixDecidesWhichLayersTouch) {
    CollisionLayers& layers = w.world.Layers();
    layers.SetName(8, "MoveBlock");
    layers.SetName(9, "BigBlock");
    // The floor keeps layer 0, so only the box on layer 8 should fall through. Layer 9 has a name
    // but no ignored pair, which shows that naming alone changes nothing.
    layers.IgnoreCollision(8, 0);
    struct Case {
        int layer;
        bool restsOnFloor;
    };
    const Case cases[] = {{0, true}, {8, false}, {9, true}};
    float x = -4;
    for (const Case& c : cases) {
        auto* box = w.MakeBox("box" + std::to_string(c.layer), {x, 1});
        box->Owner().SetLayer(c.layer);
        x += 4;
    }
    w.Steps(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        float y = PhysicsWorld::At(
                      w.harness.Find("box" + std::to_string(c.layer))->GetComponent<Rigidbody2D>())
                      .y;
        if (c.restsOnFloor) {
            EXPECT_NEAR(y, 0.5f, 0.05f);
        } else {
            EXPECT_LT(y, -1);
        }
    }
}

TEST_F(ContactTest, ARestingContactIsDroppedWhenABodyChangesLayer) {
    w.world.Layers().IgnoreCollision(3, 0);
    auto* box = w.MakeBox("box", {0, 0.5f});
    auto* boxHeard = box->Owner().AddComponent<Recorder>();
    w.Steps(30);
    EXPECT_NEAR(PhysicsWorld::At(box).y, 0.5f, 0.05f);
    // The contact already exists here, so the new layer must end it and report the exit. Filtering
    // only new contacts would leave the box standing on the floor.
    box->Owner().SetLayer(3);
    w.Steps(60);
    EXPECT_LT(PhysicsWorld::At(box).y, -1);
    EXPECT_EQ(boxHeard->heard, (Heard{"collide+floor", "collide-floor"}));
}

TEST(CollisionLayersTest, NamesAndASymmetricMatrix) {
    CollisionLayers layers;
    layers.SetName(8, "MoveBlock");
    layers.SetName(9, "BigBlock");
    EXPECT_EQ(layers.ByName("Default"), 0);
    EXPECT_EQ(layers.ByName("BigBlock"), 9);
    EXPECT_EQ(layers.ByName("Nothing"), -1);
    EXPECT_EQ(layers.ByName(""), -1);
    EXPECT_EQ(layers.Name(8), "MoveBlock");
    EXPECT_EQ(layers.Name(40), "");
    // Unknown names add no bit: layers 0 and 9 give 1 + 512 = 513, and "Nothing" is skipped.
    EXPECT_EQ(layers.Mask({"Default", "BigBlock", "Nothing"}), (1u << 0) | (1u << 9));
    EXPECT_THROW(layers.SetName(32, "x"), std::out_of_range);

    layers.IgnoreCollision(8, 9);
    layers.IgnoreCollision(31, 31);
    // Ignoring 8 with 9 works in both orders and leaves 8 with itself colliding. A layer can also
    // ignore itself, as 31 does, and a pair with an index outside 0 to 31 does not collide.
    for (auto [a, b, collides] : {std::tuple{8, 9, false},
                                  {9, 8, false},
                                  {8, 8, true},
                                  {31, 31, false},
                                  {0, 31, true},
                                  {-1, 0, false},
                                  {0, 32, false}}) {
        EXPECT_EQ(layers.Collides(a, b), collides) << a << "," << b;
    }
    EXPECT_EQ(layers.CollisionMask(9), ~(1u << 8));
    // Undone with the arguments swapped, so the pair has to be restored for both orders.
    layers.IgnoreCollision(9, 8, false);
    EXPECT_TRUE(layers.Collides(8, 9));
}

}  // namespace
}  // namespace engine
