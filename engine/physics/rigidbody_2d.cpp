/*
 * Keeps a body's settings on the component and passes them on to the physics driver while the body
 * is in a world. Setters store the value first and forward it only when link.world is set, so the
 * same calls work before a body exists. Values the simulation changes by itself (sleep, mass,
 * velocities) are read back from the driver in a world and from the stored field outside one.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/physics_2d.h"

namespace engine {

void Rigidbody2D::OnEnable() {
    if (Physics2D* world = Physics2D::Current()) {
        world->add(*this);
    }
}

void Rigidbody2D::OnDisable() {
    if (link.world) {
        link.world->remove(*this);
    }
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (link.world) {
        link.world->Driver().SetBodyType(link.body, type);
    }
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated = value;
    if (link.world) {
        link.world->Driver().SetSimulated(link.body, value);
        link.world->deliverEvents();
    }
}

bool Rigidbody2D::IsAwake() const {
    return link.world ? link.world->Driver().IsAwake(link.body) : awake;
}

void Rigidbody2D::setAwake(bool value) {
    awake = value;
    if (link.world) {
        link.world->Driver().SetAwake(link.body, value);
    }
}

// In a world this is the driver's mass; outside one it is the value last set, so a stored 0 comes
// back as 0.
float Rigidbody2D::Mass() const {
    return link.world ? link.world->Driver().Mass(link.body) : mass;
}

void Rigidbody2D::SetMass(float value) {
    mass = value;
    if (link.world) {
        link.world->Driver().SetMass(link.body, value);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (link.world) {
        link.world->Driver().SetGravityScale(link.body, scale);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    constraints = value;
    if (link.world) {
        link.world->Driver().SetConstraints(link.body, value);
    }
}

Vec2 Rigidbody2D::Velocity() const {
    return link.world ? link.world->Driver().LinearVelocity(link.body) : velocity;
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    velocity = value;
    if (link.world) {
        PhysicsDriver& d = link.world->Driver();
        // The driver takes both velocities in one call, so the current spin is read and handed
        // back unchanged.
        d.SetVelocity(link.body, value, d.AngularVelocity(link.body));
    }
}

float Rigidbody2D::AngularVelocity() const {
    return link.world ? link.world->Driver().AngularVelocity(link.body) * kDegreesPerRadian
                      : angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (link.world) {
        PhysicsDriver& d = link.world->Driver();
        // Degrees are the unit here and radians the driver's: 180 goes in as about 3.14.
        d.SetVelocity(link.body, d.LinearVelocity(link.body), degreesPerSecond / kDegreesPerRadian);
    }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Outside a world, or on a body that is not dynamic, the force is dropped and not kept for
    // later.
    if (!link.world || bodyType != BodyType::Dynamic) {
        return;
    }
    PhysicsDriver& d = link.world->Driver();
    if (mode == ForceMode2D::Impulse) {
        d.ApplyImpulse(link.body, force, 0);
    } else {
        d.SetAwake(link.body, true);
        d.ApplyForce(link.body, force);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!link.world || bodyType != BodyType::Dynamic) {
        return;
    }
    // A torque over one step is the impulse of that step.
    float impulse = mode == ForceMode2D::Impulse ? torque : torque * Physics2D::kFixedStep;
    // The linear part is zero, so only the spin changes. With a step of 0.02, a torque of 10 gives
    // an impulse of 0.2.
    link.world->Driver().ApplyImpulse(link.body, {}, impulse);
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
    // Only records the request: a later call replaces the target, and outside a world hasMove
    // stays false.
    link.hasMove = link.world != nullptr;
    link.moveTarget = worldPosition;
}

}  // namespace engine
