#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/physics_driver.h"
#include "engine/ui/collider_picker.h"

namespace engine {

class Runtime;
class Collider2D;
class Rigidbody2D;
class PointEffector2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: nothing hit
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// The 2D physics world of a runtime, stepped in the physics phase: fixed steps from an
// accumulator of scaled time, at most `MaxStepsPerFrame` a frame (a longer hitch is dropped,
// not caught up), with fixed iterations. Bodies, colliders and effectors are kept in the
// order they entered the world, so equal inputs give equal runs. Contacts are reported after
// each step. One world exists at a time; it installs itself as the collider picker.
class Physics2D : public ColliderPicker {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    explicit Physics2D(Runtime& runtime, std::unique_ptr<PhysicsDriver> driver);
    Physics2D(const Physics2D&) = delete;
    ~Physics2D() override;

    static Physics2D* Current();

    CollisionLayers& Layers() { return layers; }
    const CollisionLayers& Layers() const { return layers; }
    Vec2 Gravity() const { return gravity; }
    void SetGravity(Vec2 value);
    int MaxStepsPerFrame() const { return maxStepsPerFrame; }
    void SetMaxStepsPerFrame(int value) { maxStepsPerFrame = value; }

    // One fixed step now, outside the frame loop (tools, benchmarks).
    void Simulate();

    Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = 0xFFFFFFFFu) const;
    std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                             std::uint32_t layerMask = 0xFFFFFFFFu) const;
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              std::uint32_t layerMask = 0xFFFFFFFFu) const;
    std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                           std::uint32_t layerMask = 0xFFFFFFFFu) const;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                         std::uint32_t layerMask = 0xFFFFFFFFu) const;
    const std::vector<SceneObject*>& Pick(Vec2 worldPoint, std::uint32_t layerMask) const override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class PointEffector2D;

    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void rebuild(Collider2D& collider);
    void add(PointEffector2D& effector) { effectors.push_back(&effector); }
    void remove(PointEffector2D& effector);
    PhysicsDriver& Driver() { return *driver; }

    void frame();
    void syncBeforeStep();
    void applyEffectors();
    void writeBack();
    void deliverEvents();
    void deliver(Collider2D* a, Collider2D* b, bool begin);
    bool shapesCollide(int shapeA, int shapeB) const;
    std::vector<Collider2D*> collidersOf(std::vector<int>& shapes, std::uint32_t mask) const;
    void collectColliders(std::vector<int>& shapes, std::uint32_t mask,
                          std::vector<Collider2D*>& out) const;

    Runtime& runtime;
    std::unique_ptr<PhysicsDriver> driver;
    CollisionLayers layers;
    Vec2 gravity{0, -9.81f};
    int maxStepsPerFrame = 3;
    double accumulator = 0;
    int systemId;
    std::uint64_t nextSerial = 1;
    bool delivering = false;

    std::vector<Rigidbody2D*> bodies;  // null where one left
    std::vector<Collider2D*> colliders;
    std::vector<PointEffector2D*> effectors;
    std::vector<Ref<Collider2D>> shapeOwners;  // by shape id
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> pair;  // collider serials, the smaller first
        int count;                                     // of their pieces touching
    };
    std::vector<Touch> touching;  // by pair; keeps its room, so a contact allocates nothing
    // Buffers kept from step to step, so that a steady step allocates nothing.
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> batch;
    std::vector<std::pair<Rigidbody2D*, Vec2>> moved;  // velocities before a MovePosition
    mutable std::vector<int> scratch;
    // A touch's picks, kept so that picking a point allocates nothing.
    mutable std::vector<Collider2D*> pickedColliders;
    mutable std::vector<SceneObject*> picked;
};

}  // namespace engine
