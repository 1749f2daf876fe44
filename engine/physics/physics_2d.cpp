/*
 * Keeps scene objects and a physics driver in step. Each fixed step pushes poses changed by the
 * scene into the driver, applies effectors and pending moves, steps the solver, writes new body
 * poses back to the transforms and then reports contacts. Rigidbodies, colliders and effectors
 * register here; a collider's pieces go onto its rigidbody's body, or onto a static body of its
 * own when it has none in this world. The table from shape ids to colliders links the two sides:
 * the contact filter, event delivery and the spatial queries all go through it.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

Physics2D* current = nullptr;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Takes the scene's degrees to the driver's radians: a turn of 90 degrees about z gives about
// 1.571.
float ZAngle(Quat rotation) {
    return rotation.ToEuler().z / kDegreesPerRadian;
}

float ZAngle(const Transform& t) {
    return ZAngle(t.Rotation());
}

// Closes the gaps left by nulled entries without reordering the rest, which keeps the order of
// entry that stepping follows.
template <class T>
void Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

}  // namespace

Physics2D::Physics2D(Runtime& runtime, std::unique_ptr<PhysicsDriver> driverIn)
    : runtime(runtime), driver(std::move(driverIn)) {
    driver->SetGravity(gravity);
    // The filter captures this world's address, and the driver may call it for as long as the
    // world lives.
    driver->SetContactFilter([this](int a, int b) { return shapesCollide(a, b); });
    current = this;
    ColliderPicker::Install(this);
    systemId = runtime.AddSystem(FramePhase::Physics, [this] { frame(); });
}

Physics2D::~Physics2D() {
    // The frame callback goes first, so no step can start on a world being taken apart. The picker
    // is cleared only if it is still this world.
    runtime.RemoveSystem(systemId);
    if (ColliderPicker::Installed() == this) {
        ColliderPicker::Install(nullptr);
    }
    // Components that outlive the world keep their settings and forget their bodies.
    for (Collider2D* c : colliders) {
        if (c) {
            c->link = {};
        }
    }
    for (Rigidbody2D* b : bodies) {
        if (b) {
            b->link = {};
        }
    }
    for (PointEffector2D* e : effectors) {
        e->link = {};
    }
    current = nullptr;
}

Physics2D* Physics2D::Current() {
    return current;
}

void Physics2D::SetGravity(Vec2 value) {
    gravity = value;
    driver->SetGravity(value);
}

// Creates the body from the object's pose and the settings stored in the component, velocity and
// awake state included. Both the object's pose and the body's pose are remembered: syncBeforeStep
// compares against the first, writeBack against the second.
void Physics2D::add(Rigidbody2D& rb) {
    const Transform& t = rb.Owner().GetTransform();
    Vec3 p = t.Position();
    rb.link.world = this;
    rb.link.body = driver->CreateBody(rb.bodyType, {p.x, p.y}, ZAngle(t));
    rb.link.objectPosition = p;
    rb.link.objectRotation = t.Rotation();
    rb.link.bodyPosition = {p.x, p.y};
    rb.link.bodyAngle = ZAngle(rb.link.objectRotation);
    int id = rb.link.body;
    driver->SetMass(id, rb.mass);
    driver->SetGravityScale(id, rb.gravityScale);
    driver->SetConstraints(id, rb.constraints);
    driver->SetVelocity(id, rb.velocity, rb.angularVelocity / kDegreesPerRadian);
    driver->SetSimulated(id, rb.simulated);
    driver->SetAwake(id, rb.awake);
    bodies.push_back(&rb);
    // Colliders that came first move from their own static bodies onto this one.
    for (Collider2D* c : rb.Owner().GetComponents<Collider2D>()) {
        if (c->link.world == this) {
            remove(*c);
            add(*c);
        }
    }
}

// Saves the motion into the component, so that a later add resumes with the same velocity and
// awake state. The attached colliders are gathered beforehand because removing one compacts the
// list being searched.
void Physics2D::remove(Rigidbody2D& rb) {
    rb.velocity = driver->LinearVelocity(rb.link.body);
    rb.angularVelocity = driver->AngularVelocity(rb.link.body) * kDegreesPerRadian;
    rb.awake = driver->IsAwake(rb.link.body);
    std::vector<Collider2D*> attached;
    for (Collider2D* c : colliders) {
        if (c && c->link.rigidbody == &rb) {
            attached.push_back(c);
        }
    }
    for (Collider2D* c : attached) {
        remove(*c);
    }
    driver->DestroyBody(rb.link.body);
    std::replace(bodies.begin(), bodies.end(), &rb, static_cast<Rigidbody2D*>(nullptr));
    Compact(bodies);
    // Must come before the colliders are added again: with the link still set, they would attach
    // to the body just destroyed instead of getting static ones.
    rb.link = {};
    // Colliders left on an object whose rigidbody went away stand on their own static bodies.
    for (Collider2D* c : attached) {
        if (c->IsActiveAndEnabled()) {
            add(*c);
        }
    }
    deliverEvents();
}

void Physics2D::add(Collider2D& c) {
    c.link.world = this;
    // A serial is given once and kept when the collider leaves and returns, so query results,
    // which are sorted by it, keep their order.
    if (c.link.serial == 0) {
        c.link.serial = nextSerial++;
    }
    Rigidbody2D* rb = c.Owner().GetComponent<Rigidbody2D>();
    if (rb && rb->link.world == this) {
        c.link.rigidbody = rb;
    } else {
        const Transform& t = c.Owner().GetTransform();
        c.link.ownPosition = t.Position();
        c.link.ownRotation = t.Rotation();
        c.link.ownBody =
            driver->CreateBody(BodyType::Static, {c.link.ownPosition.x, c.link.ownPosition.y},
                               ZAngle(c.link.ownRotation));
    }
    colliders.push_back(&c);
    rebuild(c);
}

// Takes the shapes off whichever body carries them and drops the collider's own static body if it
// has one. The entries in shapeOwners stay, since exit events not yet delivered still look up the
// collider by shape id.
void Physics2D::remove(Collider2D& c) {
    for (int shape : c.link.shapes) {
        driver->DestroyShape(shape);
    }
    c.link.shapes.clear();
    if (c.link.ownBody >= 0) {
        driver->DestroyBody(c.link.ownBody);
    }
    std::replace(colliders.begin(), colliders.end(), &c, static_cast<Collider2D*>(nullptr));
    Compact(colliders);
    // The serial stays: exits still to be delivered pair colliders by it.
    Collider2D::Link left;
    left.pieces = std::move(c.link.pieces);
    left.serial = c.link.serial;
    c.link = std::move(left);
    deliverEvents();
}

// Replaces the collider's shapes with pieces built for its present scale, and records the scale
// and layer that syncBeforeStep watches. The collider must already have a body, either its
// rigidbody's or its own.
void Physics2D::rebuild(Collider2D& c) {
    for (int shape : c.link.shapes) {
        driver->DestroyShape(shape);
    }
    Vec3 scale = c.Owner().GetTransform().LossyScale();
    c.link.builtScale = {scale.x, scale.y};
    c.link.builtLayer = c.Owner().Layer();
    c.BuildPieces(c.link.builtScale, c.link.pieces);
    int body = c.link.rigidbody ? c.link.rigidbody->link.body : c.link.ownBody;
    // The new pieces take the ids of the old ones first, so that a collider rebuilt every frame
    // (a block that grows) grows no table of shapes.
    std::vector<int>& shapes = c.link.shapes;
    // With 3 old shapes and 2 new pieces, two ids are reused and the third is dropped; with 2 old
    // and 4 new, two are reused and two come from AddShape. Reused ids need no new owner entry, as
    // they already belong to this collider.
    const std::size_t reused = std::min(shapes.size(), c.link.pieces.size());
    shapes.resize(reused);
    for (std::size_t i = 0; i < c.link.pieces.size(); ++i) {
        ShapeDef& piece = c.link.pieces[i];
        piece.sensor = c.isTrigger;
        piece.friction = c.friction;
        if (i < reused) {
            driver->AddShapeAt(shapes[i], body, piece);
            continue;
        }
        int id = driver->AddShape(body, piece);
        if (static_cast<std::size_t>(id) >= shapeOwners.size()) {
            shapeOwners.resize(id + 1);
        }
        shapeOwners[id] = &c;
        shapes.push_back(id);
    }
    if (!delivering) {
        deliverEvents();
    }
}

void Physics2D::remove(PointEffector2D& e) {
    effectors.erase(std::remove(effectors.begin(), effectors.end(), &e), effectors.end());
    e.link = {};
}

// Reads the layers as they are now, so a layer change affects existing contacts only once the
// driver is asked to refilter them.
bool Physics2D::shapesCollide(int a, int b) const {
    Collider2D* ca = shapeOwners[a].Get();
    Collider2D* cb = shapeOwners[b].Get();
    return ca && cb && layers.Collides(ca->Owner().Layer(), cb->Owner().Layer());
}

void Physics2D::frame() {
    // In double, with a little slack, so that frames of 1/60 s give one step each.
    constexpr double step = 1.0 / 60.0;
    constexpr double slack = 1e-9;
    accumulator += runtime.deltaTime;
    int steps = 0;
    // A frame of 0.04 s runs two steps and carries about 0.0067 s over. With the cap at 3, a frame
    // of 0.1 s runs three steps, and the remaining 0.05 s is dropped below.
    while (accumulator + slack >= step && steps < maxStepsPerFrame) {
        Simulate();
        accumulator -= step;
        ++steps;
    }
    if (accumulator + slack >= step) {
        accumulator = 0;  // a hitch: the time beyond the cap is not simulated
    }
}

// The order matters: scene changes must reach the driver before the solver runs, and transforms
// must be written before contacts are delivered, so that handlers see the poses of this step.
void Physics2D::Simulate() {
    syncBeforeStep();
    applyEffectors();
    moved.clear();
    for (Rigidbody2D* rb : bodies) {
        if (rb->link.hasMove) {
            // Through the solver, as a velocity that lands on the target in one step.
            Vec2 v = driver->LinearVelocity(rb->link.body);
            // A body at x = 1 with its target at x = 1.5 gets a velocity of 0.5 * 60 = 30 for this
            // step.
            Vec2 to = (rb->link.moveTarget - driver->Position(rb->link.body)) * (1 / kFixedStep);
            driver->SetVelocity(rb->link.body, to, driver->AngularVelocity(rb->link.body));
            driver->SetAwake(rb->link.body, true);
            moved.emplace_back(rb, v);
            rb->link.hasMove = false;
        }
    }
    driver->Step(kFixedStep, kVelocityIterations, kPositionIterations);
    // Puts back the linear velocity from before the move, or the body would fly on at the speed of
    // the move. The angular velocity stays as the solver left it.
    for (auto& [rb, v] : moved) {
        driver->SetVelocity(rb->link.body, v, driver->AngularVelocity(rb->link.body));
    }
    writeBack();
    deliverEvents();
}

void Physics2D::syncBeforeStep() {
    // An unchanged pose is found without its angle, which takes an arc tangent.
    for (Rigidbody2D* rb : bodies) {
        const Transform& t = rb->Owner().GetTransform();
        Vec3 p = t.Position();
        Quat q = t.Rotation();
        if (p == rb->link.objectPosition && q == rb->link.objectRotation) {
            continue;
        }
        float angle = ZAngle(q);
        // A rotation can change while its z angle does not; then only the remembered rotation is
        // updated and the body is left alone.
        if (p != rb->link.objectPosition || angle != ZAngle(rb->link.objectRotation)) {
            driver->SetTransform(rb->link.body, {p.x, p.y}, angle);
            rb->link.objectPosition = p;
            rb->link.bodyPosition = {p.x, p.y};
            rb->link.bodyAngle = angle;
        }
        rb->link.objectRotation = q;
    }
    // Walks by index because a rebuild can run contact handlers, which may add to this list and
    // move its storage.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        const Transform& t = c->Owner().GetTransform();
        Vec3 scale = t.LossyScale();
        if (scale.x != c->link.builtScale.x || scale.y != c->link.builtScale.y) {
            rebuild(*c);
        } else if (c->Owner().Layer() != c->link.builtLayer) {
            c->link.builtLayer = c->Owner().Layer();
            for (int shape : c->link.shapes) {
                driver->Refilter(shape);
            }
        }
        if (c->link.ownBody >= 0) {
            Vec3 p = t.Position();
            Quat q = t.Rotation();
            if (p == c->link.ownPosition && q == c->link.ownRotation) {
                continue;
            }
            Vec2 at{p.x, p.y};
            float angle = ZAngle(q);
            // Compared with the driver's own pose, so that a change in depth alone does not touch
            // the static body.
            if (at != driver->Position(c->link.ownBody) ||
                angle != driver->Angle(c->link.ownBody)) {
                driver->SetTransform(c->link.ownBody, at, angle);
            }
            c->link.ownPosition = p;
            c->link.ownRotation = q;
        }
    }
}

// Adds a force to each awake, simulated, dynamic body whose layer is in the mask and whose
// position lies within the radius, edge included. The test uses the body's position, not its
// shapes.
void Physics2D::applyEffectors() {
    for (PointEffector2D* e : effectors) {
        Vec3 centre3 = e->Owner().GetTransform().Position();
        Vec2 centre{centre3.x, centre3.y};
        float radiusSq = e->radius * e->radius;
        for (Rigidbody2D* rb : bodies) {
            int id = rb->link.body;
            if (rb->bodyType != BodyType::Dynamic || !rb->simulated || !driver->IsAwake(id) ||
                !((e->colliderMask >> rb->Owner().Layer()) & 1u)) {
                continue;
            }
            Vec2 to = centre - driver->Position(id);
            float distanceSq = to.x * to.x + to.y * to.y;
            if (distanceSq > radiusSq) {
                continue;
            }
            Vec2 force;
            if (distanceSq > 0) {
                // The force has the same strength at any distance: for an offset of (3,4) and a
                // magnitude of 10, the factor is 10 / 5 = 2 and the force (6,8). A positive
                // magnitude pulls towards the centre, a negative one pushes away. At the very
                // centre there is no direction, so only drag acts.
                force = to * (e->forceMagnitude / std::sqrt(distanceSq));
            }
            if (e->drag != 0) {
                // Scaled by mass, so that the same drag slows light and heavy bodies alike.
                force = force - driver->LinearVelocity(id) * (e->drag * driver->Mass(id));
            }
            driver->ApplyForce(id, force);
        }
    }
}

// Copies poses from the driver to the transforms, but only for bodies that moved since the last
// exchange, so resting objects are not written. Depth and the tilt about x and y belong to the
// scene and are kept.
void Physics2D::writeBack() {
    for (Rigidbody2D* rb : bodies) {
        int id = rb->link.body;
        Vec2 p = driver->Position(id);
        float angle = driver->Angle(id);
        if (p == rb->link.bodyPosition && angle == rb->link.bodyAngle) {
            continue;
        }
        rb->link.bodyPosition = p;
        rb->link.bodyAngle = angle;
        Transform& t = rb->Owner().GetTransform();
        t.SetPosition({p.x, p.y, t.Position().z});
        // A turn about z alone (a 2D game's every turn) keeps no other angle to carry over.
        Quat was = t.Rotation();
        if (was.x == 0 && was.y == 0) {
            t.SetRotation(Quat::AboutZ(angle * kDegreesPerRadian));
        } else {
            Vec3 euler = was.ToEuler();
            t.SetRotation(Quat::FromEuler({euler.x, euler.y, angle * kDegreesPerRadian}));
        }
        // Read back what the transform holds, so rounding is not taken for a teleport.
        rb->link.objectPosition = t.Position();
        rb->link.objectRotation = t.Rotation();
    }
}

// Runs rounds until the driver has nothing more to hand over. A handler that removes a collider
// calls this again from inside, where the flag turns it back, so deliveries do not nest.
void Physics2D::deliverEvents() {
    if (delivering) {
        return;  // the running delivery picks them up
    }
    delivering = true;
    for (;;) {
        events.clear();
        driver->TakeContactEvents(events);
        if (events.empty()) {
            break;
        }
        // Handlers may cause more events; the driver holds them for the next round.
        batch.swap(events);
        for (const ContactEvent& e : batch) {
            deliver(shapeOwners[e.shapeA].Get(), shapeOwners[e.shapeB].Get(), e.begin);
        }
    }
    delivering = false;
}

void Physics2D::deliver(Collider2D* a, Collider2D* b, bool begin) {
    if (!a || !b) {
        return;
    }
    // A split polygon touches through several pieces: report the pair once.
    const std::pair<std::uint64_t, std::uint64_t> key = std::minmax(a->link.serial, b->link.serial);
    // The list is sorted by pair, so the search also gives the place where a new pair must be
    // inserted.
    auto at = std::lower_bound(touching.begin(), touching.end(), key,
                               [](const Touch& t, const auto& k) { return t.pair < k; });
    if (at == touching.end() || at->pair != key) {
        at = touching.insert(at, {key, 0});
    }
    // Two pieces touching in turn count 1, then 2, and only the first reports an enter; parting
    // counts 1, then 0, and only the last reports an exit. An end with no recorded begin goes to
    // -1, which is neither reported nor kept.
    int count = at->count += begin ? 1 : -1;
    bool report = begin ? count == 1 : count == 0;
    if (count <= 0) {
        touching.erase(at);
    }
    if (!report) {
        return;
    }
    // One trigger is enough to make both sides get trigger callbacks instead of collision ones.
    bool trigger = a->isTrigger || b->isTrigger;
    Ref<Collider2D> refA = a, refB = b;
    auto notify = [&](Ref<Collider2D>& self, Ref<Collider2D>& other) {
        Collider2D* s = self.Get();
        Collider2D* o = other.Get();
        if (!s || !o) {
            return;
        }
        SceneObject& owner = s->Owner();
        // The count and the other collider are checked anew on each pass, since a handler may
        // change the components or destroy the collider.
        for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
            Component* component = owner.ComponentAt(i);
            auto* handler = dynamic_cast<ContactHandler2D*>(component);
            if (!handler || !component->Enabled() || !other.Get()) {
                continue;
            }
            // Guarded as every hook is: one failing handler must not stop the others.
            Guarded([&] { return component->TypeName() + " contact handler"; },
                    [&] {
                        if (trigger) {
                            begin ? handler->OnTriggerEnter2D(*o) : handler->OnTriggerExit2D(*o);
                        } else {
                            begin ? handler->OnCollisionEnter2D(*o)
                                  : handler->OnCollisionExit2D(*o);
                        }
                    });
        }
    };
    notify(refA, refB);
    notify(refB, refA);
}

std::vector<Collider2D*> Physics2D::collidersOf(std::vector<int>& shapes,
                                                std::uint32_t mask) const {
    std::vector<Collider2D*> out;
    collectColliders(shapes, mask, out);
    return out;
}

// Turns shape ids into colliders: filters by layer, keeps one entry for a collider hit through
// several pieces, and sorts by serial because the driver promises no order. The id list is emptied
// at the end, ready for the next query.
void Physics2D::collectColliders(std::vector<int>& shapes, std::uint32_t mask,
                                 std::vector<Collider2D*>& out) const {
    out.clear();
    for (int shape : shapes) {
        Collider2D* c = shapeOwners[shape].Get();
        if (c && ((mask >> c->Owner().Layer()) & 1u) &&
            std::find(out.begin(), out.end(), c) == out.end()) {
            out.push_back(c);
        }
    }
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) {
        return x->link.serial < y->link.serial;
    });
    shapes.clear();
}

// With several colliders under the point, the one with the lowest serial wins, which is the one
// that first entered the world.
Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t mask) const {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t mask) const {
    scratch.clear();
    driver->QueryPoint(point, scratch);
    return collidersOf(scratch, mask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     std::uint32_t mask) const {
    scratch.clear();
    driver->QueryCircle(center, radius, scratch);
    return collidersOf(scratch, mask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                  std::uint32_t mask) const {
    scratch.clear();
    driver->QueryBox(center, size, angleDegrees / kDegreesPerRadian, scratch);
    return collidersOf(scratch, mask);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                std::uint32_t mask) const {
    RaycastHit2D best;
    float length = direction.Length();
    if (length == 0 || distance <= 0) {
        return best;
    }
    // The direction need not be of unit length: (3,4) with a distance of 10 is scaled by 10 / 5 =
    // 2 and ends at an offset of (6,8). A zero direction or a distance of 0 or less has already
    // returned an empty hit.
    Vec2 to = origin + direction * (distance / length);
    std::vector<RayHitInfo> hits;
    driver->RayCast(origin, to, hits);
    // Starts above any fraction on the segment, which ends at 1, so the first accepted hit always
    // replaces it. On equal fractions the hit listed first stays.
    float nearest = 2;
    for (const RayHitInfo& hit : hits) {
        Collider2D* c = shapeOwners[hit.shape].Get();
        if (!c || !((mask >> c->Owner().Layer()) & 1u) || hit.fraction >= nearest) {
            continue;
        }
        nearest = hit.fraction;
        best = {c, hit.point, hit.normal, hit.fraction * distance};
    }
    return best;
}

// The result refers to a buffer of this world that the next call overwrites, so a caller that
// needs it for longer must copy it.
const std::vector<SceneObject*>& Physics2D::Pick(Vec2 worldPoint, std::uint32_t mask) const {
    scratch.clear();
    driver->QueryPoint(worldPoint, scratch);
    collectColliders(scratch, mask, pickedColliders);
    picked.clear();
    for (Collider2D* c : pickedColliders) {
        picked.push_back(&c->Owner());
    }
    return picked;
}

}  // namespace engine
