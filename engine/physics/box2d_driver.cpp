/*
 * Runs the 2D simulation in a Box2D world behind the PhysicsDriver interface. Callers hold integer
 * ids, which index the vectors of bodies and shapes; each fixture carries its shape's id, so
 * contacts, filters and queries can report ids back. Wanted type, mass and constraints are kept
 * beside the library's body, because the type and mass it simulates may differ from them. Contacts
 * are recorded as events and wait until TakeContactEvents collects them.
 */
#include "engine/physics/box2d_driver.h"

#include <box2d/box2d.h>

#include <cassert>
#include <cstdint>
#include <utility>

#include "engine/physics/shape_geometry.h"

namespace engine {
namespace {

b2BodyType ToLibrary(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            // Leaves the switch for the return below, which also covers a value outside the enum.
            break;
    }
    return b2_dynamicBody;
}

int ShapeId(b2Fixture* fixture) {
    // Undoes the offset added in AddShapeAt: a stored 5 means shape 4, and a stored 0 gives -1.
    return static_cast<int>(fixture->GetUserData().pointer) - 1;
}

// The listener and filter are private bases, so only this class can hand itself to the world in
// those roles.
class Box2DDriver final : public PhysicsDriver, b2ContactListener, b2ContactFilter {
public:
    Box2DDriver() : world(b2Vec2(0, -9.81f)) {
        // The world keeps plain pointers to this object, so the driver must stay at its address.
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    void SetGravity(Vec2 g) override { world.SetGravity(b2Vec2(g.x, g.y)); }
    // An empty function lets every pair collide. Contacts the library already holds keep their
    // earlier answer until Refilter.
    void SetContactFilter(std::function<bool(int, int)> f) override { filter = std::move(f); }

    int CreateBody(BodyType type, Vec2 position, float angle) override {
        b2BodyDef def;
        def.type = ToLibrary(type);
        def.position.Set(position.x, position.y);
        def.angle = angle;
        Body& body = bodies.emplace_back();
        body.body = world.CreateBody(&def);
        body.type = type;
        // The id is the index of the new slot. Slots of destroyed bodies stay empty instead of
        // being handed out again, so an old id never comes to mean a new body.
        return static_cast<int>(bodies.size()) - 1;
    }

    void DestroyBody(int id) override {
        // The library frees the body's fixtures along with it and reports the end of touching
        // contacts, so events can also arrive outside a step.
        world.DestroyBody(bodies[id].body);
        bodies[id] = {};
        // oneAxisFrozen may still list this id; remaking it before the next step keeps holdFrozen
        // off the null body.
        frozenStale = true;
    }

    void SetBodyType(int id, BodyType type) override {
        // Stored first, because applyType works out the library type from this field.
        bodies[id].type = type;
        frozenStale = true;
        applyType(id);
    }

    void SetSimulated(int id, bool on) override { bodies[id].body->SetEnabled(on); }
    bool IsAwake(int id) const override { return bodies[id].body->IsAwake(); }
    void SetAwake(int id, bool awake) override { bodies[id].body->SetAwake(awake); }

    void SetTransform(int id, Vec2 p, float angle) override {
        bodies[id].body->SetTransform(b2Vec2(p.x, p.y), angle);
    }
    Vec2 Position(int id) const override {
        b2Vec2 p = bodies[id].body->GetPosition();
        return {p.x, p.y};
    }
    float Angle(int id) const override { return bodies[id].body->GetAngle(); }
    Vec2 LinearVelocity(int id) const override {
        b2Vec2 v = bodies[id].body->GetLinearVelocity();
        return {v.x, v.y};
    }
    float AngularVelocity(int id) const override { return bodies[id].body->GetAngularVelocity(); }
    void SetVelocity(int id, Vec2 v, float w) override {
        b2Body* body = bodies[id].body;
        body->SetLinearVelocity(b2Vec2(v.x, v.y));
        body->SetAngularVelocity(w);
    }

    void SetMass(int id, float mass) override {
        bodies[id].mass = mass;
        applyMass(id);
    }
    // The library's own figure: a dynamic body frozen in both positions is kinematic there and
    // reports 0.
    float Mass(int id) const override { return bodies[id].body->GetMass(); }
    void SetGravityScale(int id, float s) override { bodies[id].body->SetGravityScale(s); }

    void SetConstraints(int id, RigidbodyConstraints2D c) override {
        bodies[id].constraints = c;
        frozenStale = true;
        // Rotation has a lock in the library. Position has none, so applyType handles both axes
        // frozen and holdFrozen handles one.
        bodies[id].body->SetFixedRotation((c & FreezeRotation) != 0);
        applyType(id);
    }

    void ApplyImpulse(int id, Vec2 impulse, float angular) override {
        b2Body* body = bodies[id].body;
        body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
        body->ApplyAngularImpulse(angular, true);
    }
    void ApplyForce(int id, Vec2 force) override {
        // Does not wake the body, and the library ignores a force on a sleeping one; the impulses
        // above do wake it.
        bodies[id].body->ApplyForceToCenter(b2Vec2(force.x, force.y), false);
    }

    int AddShape(int bodyId, const ShapeDef& def) override {
        // The slot must exist before AddShapeAt writes to it.
        shapes.emplace_back();
        const int id = static_cast<int>(shapes.size()) - 1;
        AddShapeAt(id, bodyId, def);
        return id;
    }

    // Fills an existing slot, so a rebuilt shape can keep its id. The slot's former fixture must
    // have been destroyed first, since its pointer is overwritten here.
    void AddShapeAt(int id, int bodyId, const ShapeDef& def) override {
        // Must live until CreateFixture, which clones the shape; nothing points to it afterwards.
        LibraryShape shape(def);
        b2FixtureDef fixture;
        fixture.shape = &shape.Get();
        // Gives the body a mass and inertia from the shapes' area, which applyMass then scales to
        // the wanted mass.
        fixture.density = 1;
        fixture.friction = def.friction;
        fixture.restitution = def.bounciness;
        fixture.isSensor = def.sensor;
        // One is added so that shape 0 differs from user data that was never set.
        fixture.userData.pointer = static_cast<std::uintptr_t>(id) + 1;
        shapes[id] = {bodies[bodyId].body->CreateFixture(&fixture), bodyId};
        applyMass(bodyId);
    }

    void DestroyShape(int id) override {
        Shape& shape = shapes[id];
        // When the body is gone, its fixtures went with it and the stored pointer must not be
        // used.
        if (bodies[shape.body].body) {
            bodies[shape.body].body->DestroyFixture(shape.fixture);
            applyMass(shape.body);
        }
        shape = {};
    }

    void Refilter(int id) override { shapes[id].fixture->Refilter(); }

    void Step(float dt, int velocityIterations, int positionIterations) override {
        // The first call notes the positions and the second restores them, so both must enclose
        // the step.
        holdFrozen(true);
        world.Step(dt, velocityIterations, positionIterations);
        holdFrozen(false);
    }

    void TakeContactEvents(std::vector<ContactEvent>& out) override {
        // Appends, leaving what `out` already holds. Clearing afterwards means each event is
        // delivered once.
        out.insert(out.end(), events.begin(), events.end());
        events.clear();
    }

    void QueryPoint(Vec2 point, std::vector<int>& out) const override {
        b2Vec2 p(point.x, point.y);
        // A box without size finds the candidates; the library's boxes are looser than the shapes,
        // hence the exact test.
        query({p, p}, [&](b2Fixture* f) {
            if (f->TestPoint(p)) {
                out.push_back(ShapeId(f));
            }
        });
    }

    void QueryCircle(Vec2 center, float radius, std::vector<int>& out) const override {
        b2CircleShape circle;
        circle.m_p.Set(center.x, center.y);
        circle.m_radius = radius;
        overlap(circle, out);
    }

    void QueryBox(Vec2 center, Vec2 size, float angle, std::vector<int>& out) const override {
        overlap(MakeBox(center, size, angle), out);
    }

    void RayCast(Vec2 from, Vec2 to, std::vector<RayHitInfo>& out) const override {
        struct Collect : b2RayCastCallback {
            std::vector<RayHitInfo>* out;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                                float fraction) override {
                // The fraction runs from 0 at `from` to 1 at `to`. Hits arrive in no particular
                // order.
                out->push_back({ShapeId(f), {p.x, p.y}, {n.x, n.y}, fraction});
                return 1;  // every hit: the caller filters by layer, then takes the nearest
            }
        } collect;
        collect.out = &out;
        world.RayCast(&collect, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    }

private:
    struct Body {
        // Null once the body is destroyed.
        b2Body* body = nullptr;
        BodyType type = BodyType::Dynamic;
        RigidbodyConstraints2D constraints = FreezeNone;
        // Zero or less leaves the mass that the shapes' density gives.
        float mass = 0;
        Vec2 held;  // position of the frozen axes during a step
    };
    struct Shape {
        b2Fixture* fixture = nullptr;
        int body = -1;
    };

    // A dynamic body frozen in both axes is moved by nothing, so it is simulated as kinematic:
    // others rest on it and it is not pushed.
    void applyType(int id) {
        Body& b = bodies[id];
        b2BodyType type = ToLibrary(b.type);
        if (type == b2_dynamicBody && (b.constraints & FreezePosition) == FreezePosition) {
            type = b2_kinematicBody;
            // A kinematic body goes on moving at its velocity, so what it had must be cleared. Its
            // spin is left alone.
            b.body->SetLinearVelocity(b2Vec2_zero);
        }
        if (b.body->GetType() != type) {
            b.body->SetType(type);
            if (type == b2_dynamicBody) {
                // Becoming dynamic makes the library work out the mass from density again, so the
                // wanted one is put back.
                applyMass(id);
            }
        }
    }

    // The library resets the mass to the shapes' density whenever shapes change.
    void applyMass(int id) {
        Body& b = bodies[id];
        // The library takes mass data for dynamic bodies only.
        if (b.mass <= 0 || b.body->GetType() != b2_dynamicBody) {
            return;
        }
        b2MassData data;
        b.body->GetMassData(&data);
        // Inertia grows in proportion to mass: shapes of mass 4 and inertia 2, set to mass 10, get
        // inertia 5. A body without mass has no ratio to scale by.
        if (data.mass > 0) {
            data.I *= b.mass / data.mass;
        }
        data.mass = b.mass;
        b.body->SetMassData(&data);
    }

    // One frozen axis: the body may be pushed along the other only.
    void holdFrozen(bool before) {
        // Reads and clears the flag in one go, so the list is remade once however many changes
        // came before the step.
        if (std::exchange(frozenStale, false)) {
            oneAxisFrozen.clear();
            for (std::size_t id = 0; id < bodies.size(); ++id) {
                const Body& b = bodies[id];
                int axes = b.constraints & FreezePosition;
                // For example, X with rotation is 5, masked to 1, and is listed; FreezeAll is 7,
                // masked to 3, and is left to applyType.
                if (b.body && axes != 0 && axes != FreezePosition && b.type == BodyType::Dynamic) {
                    oneAxisFrozen.push_back(static_cast<int>(id));
                }
            }
        }
        for (int id : oneAxisFrozen) {
            Body& b = bodies[id];
            int axes = b.constraints & FreezePosition;
            b2Vec2 p = b.body->GetPosition();
            b2Vec2 v = b.body->GetLinearVelocity();
            if (before) {
                b.held = {p.x, p.y};
            } else {
                // With X frozen at 2, a body that the step moved to (2.3, 5) goes back to (2, 5).
                p = b2Vec2((axes & FreezePositionX) ? b.held.x : p.x,
                           (axes & FreezePositionY) ? b.held.y : p.y);
                // Setting a transform also updates the broad phase, so a body that did not drift
                // is spared it.
                if (p != b.body->GetPosition()) {
                    b.body->SetTransform(p, b.body->GetAngle());
                }
            }
            // Done in both calls: before, so that the step does not start with motion along the
            // frozen axis; after, so that speed gained from contacts is not kept.
            b.body->SetLinearVelocity(
                b2Vec2((axes & FreezePositionX) ? 0 : v.x, (axes & FreezePositionY) ? 0 : v.y));
        }
    }

    // Pass a temporary callable: a named one would make F a reference type, and `F*` would not
    // compile.
    template <class F>
    void query(const b2AABB& box, F&& each) const {
        struct Callback : b2QueryCallback {
            F* each;
            bool ReportFixture(b2Fixture* f) override {
                (*each)(f);
                // Goes on to the next fixture; false would end the query.
                return true;
            }
        } callback;
        callback.each = &each;
        world.QueryAABB(&callback, box);
    }

    void overlap(const b2Shape& probe, std::vector<int>& out) const {
        b2AABB box;
        b2Transform identity;
        // The probe is given in world coordinates already, so it needs no placing.
        identity.SetIdentity();
        probe.ComputeAABB(&box, identity, 0);
        query(box, [&](b2Fixture* f) {
            if (b2TestOverlap(&probe, 0, f->GetShape(), 0, identity,
                              f->GetBody()->GetTransform())) {
                out.push_back(ShapeId(f));
            }
        });
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Replaces the library's own test of categories and masks, which therefore plays no part.
        return !filter || filter(ShapeId(a), ShapeId(b));
    }
    // The world is locked during a step, so contacts are only recorded here and acted on later.
    void BeginContact(b2Contact* c) override {
        events.push_back({ShapeId(c->GetFixtureA()), ShapeId(c->GetFixtureB()), true});
    }
    void EndContact(b2Contact* c) override {
        events.push_back({ShapeId(c->GetFixtureA()), ShapeId(c->GetFixtureB()), false});
    }

    b2World world;
    std::function<bool(int, int)> filter;
    std::vector<Body> bodies;
    std::vector<Shape> shapes;
    std::vector<ContactEvent> events;
    // Bodies with one frozen axis, so that a step walks only them; remade after a change.
    std::vector<int> oneAxisFrozen;
    // CreateBody need not set this, as a new body has no frozen axis.
    bool frozenStale = false;
};

}  // namespace

std::unique_ptr<PhysicsDriver> MakeBox2DDriver() {
    return std::make_unique<Box2DDriver>();
}

}  // namespace engine
