#pragma once

#include <functional>
#include <numbers>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/body_type.h"

namespace engine {

// Degrees in a radian: the scene's angles are in degrees, the driver's in radians.
inline constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// One convex piece or circle of a collider, in its body's space.
struct ShapeDef {
    std::vector<Vec2> points;  // 3–8, counter-clockwise; empty for a circle
    Vec2 center;               // circle
    float radius = 0;          // circle
    bool sensor = false;
    float friction = 0.4f;
    float bounciness = 0;
};

struct ContactEvent {
    int shapeA;
    int shapeB;
    bool begin;  // false: the shapes stopped touching
};

struct RayHitInfo {
    int shape;
    Vec2 point;
    Vec2 normal;
    float fraction;  // along the segment
};

// The simulation behind the physics world. Bodies and shapes are small integer ids handed out
// in creation order, so runs with equal inputs make equal calls. A body's id is never reused; a
// shape's only through AddShapeAt.
class PhysicsDriver {
public:
    virtual ~PhysicsDriver() = default;

    virtual void SetGravity(Vec2 gravity) = 0;
    // Asked for every new or refiltered pair of shapes of different bodies.
    virtual void SetContactFilter(std::function<bool(int shapeA, int shapeB)> filter) = 0;

    virtual int CreateBody(BodyType type, Vec2 position, float angle) = 0;  // radians
    virtual void DestroyBody(int body) = 0;
    virtual void SetBodyType(int body, BodyType type) = 0;
    virtual void SetSimulated(int body, bool simulated) = 0;
    virtual bool IsAwake(int body) const = 0;
    virtual void SetAwake(int body, bool awake) = 0;
    virtual void SetTransform(int body, Vec2 position, float angle) = 0;
    virtual Vec2 Position(int body) const = 0;
    virtual float Angle(int body) const = 0;
    virtual Vec2 LinearVelocity(int body) const = 0;
    virtual float AngularVelocity(int body) const = 0;
    virtual void SetVelocity(int body, Vec2 linear, float angular) = 0;
    // A mass of 0 or less takes the mass the shapes give; a set mass outlives shape changes.
    virtual void SetMass(int body, float mass) = 0;
    virtual float Mass(int body) const = 0;
    virtual void SetGravityScale(int body, float scale) = 0;
    virtual void SetConstraints(int body, RigidbodyConstraints2D constraints) = 0;
    virtual void ApplyImpulse(int body, Vec2 impulse, float angularImpulse) = 0;
    // Over the next step; a sleeping body stays asleep.
    virtual void ApplyForce(int body, Vec2 force) = 0;

    virtual int AddShape(int body, const ShapeDef& shape) = 0;
    // Adds a shape under the id of a destroyed one, as a collider's rebuilt shapes take its old
    // shapes' ids.
    virtual void AddShapeAt(int shape, int body, const ShapeDef& def) = 0;
    virtual void DestroyShape(int shape) = 0;
    // Asks the filter again for every contact of the shape.
    virtual void Refilter(int shape) = 0;

    virtual void Step(float dt, int velocityIterations, int positionIterations) = 0;
    // Moves the contact changes since the last call to `out`, in the order they happened.
    virtual void TakeContactEvents(std::vector<ContactEvent>& out) = 0;

    // Shapes of simulated bodies, appended to `out` in no set order.
    virtual void QueryPoint(Vec2 point, std::vector<int>& out) const = 0;
    virtual void QueryCircle(Vec2 center, float radius, std::vector<int>& out) const = 0;
    virtual void QueryBox(Vec2 center, Vec2 size, float angle, std::vector<int>& out) const = 0;
    virtual void RayCast(Vec2 from, Vec2 to, std::vector<RayHitInfo>& out) const = 0;
};

}  // namespace engine
