#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/body_type.h"

namespace engine {

class Physics2D;

enum class ForceMode2D { Force, Impulse };

// A body of the 2D physics on its object, which the physics moves. The colliders of the same
// object make its shape. Each step writes its position and Z rotation back to the object
// (under the parent's placement); code that moves the object teleports the body. Settings
// made while no physics runs are kept and applied when the body enters a world.
class Rigidbody2D : public Component {
public:
    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    }
    // An unsimulated body neither moves, touches nor is hit by queries.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);

    bool IsAwake() const;
    void WakeUp() { setAwake(true); }
    void Sleep() { setAwake(false); }

    float Mass() const;
    void SetMass(float mass);  // 0: the mass the colliders give
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    RigidbodyConstraints2D Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints2D value);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // Force: over the next step. Impulse: a change of momentum now.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // To `worldPosition` during the next step, through the physics (it collides on the way).
    void MovePosition(Vec2 worldPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    void setAwake(bool awake);

    BodyType bodyType = BodyType::Dynamic;
    bool simulated = true;
    bool awake = true;
    float mass = 1;
    float gravityScale = 1;
    RigidbodyConstraints2D constraints = FreezeNone;
    Vec2 velocity;
    float angularVelocity = 0;  // degrees per second while outside a world

    // The body in a world; a copy starts outside any.
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) = default;
        Physics2D* world = nullptr;
        int body = -1;
        bool hasMove = false;
        Vec2 moveTarget;
        Vec2 bodyPosition;    // as the driver last reported it
        float bodyAngle = 0;  // radians
        Vec3 objectPosition;  // the object's world pose after the last write-back
        Quat objectRotation;
    } link;
};

}  // namespace engine
