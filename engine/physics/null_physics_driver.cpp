/*
 * Answers the physics driver interface from two plain tables: setters write into a body record,
 * getters read it back, and stepping does nothing. The shapes are real Box2D shapes kept beside
 * the index of their body, so point, overlap and ray queries still give geometric answers. Each
 * query walks the shape table, places a shape by its body's stored position and angle, and lets
 * Box2D test it. Ids are indices into the tables, so entries are flagged or emptied and never
 * erased.
 */
#include "engine/physics/null_physics_driver.h"

#include <optional>

#include "engine/physics/shape_geometry.h"

namespace engine {
namespace {

class NullPhysicsDriver final : public PhysicsDriver {
public:
    void SetGravity(Vec2) override {}
    void SetContactFilter(std::function<bool(int, int)>) override {}

    int CreateBody(BodyType type, Vec2 position, float angle) override {
        Body& body = bodies.emplace_back();
        body.type = type;
        body.position = position;
        body.angle = angle;
        return static_cast<int>(bodies.size()) - 1;
    }
    // Only flags the record: erasing it would shift the ids of later bodies. Shapes still pointing
    // at it are skipped by each().
    void DestroyBody(int id) override { bodies[id].alive = false; }
    void SetBodyType(int id, BodyType type) override { bodies[id].type = type; }
    void SetSimulated(int id, bool on) override { bodies[id].simulated = on; }
    bool IsAwake(int id) const override { return bodies[id].awake; }
    void SetAwake(int id, bool awake) override { bodies[id].awake = awake; }
    void SetTransform(int id, Vec2 p, float angle) override {
        bodies[id].position = p;
        bodies[id].angle = angle;
    }
    Vec2 Position(int id) const override { return bodies[id].position; }
    float Angle(int id) const override { return bodies[id].angle; }
    Vec2 LinearVelocity(int id) const override { return bodies[id].velocity; }
    float AngularVelocity(int id) const override { return bodies[id].angularVelocity; }
    void SetVelocity(int id, Vec2 v, float w) override {
        bodies[id].velocity = v;
        bodies[id].angularVelocity = w;
    }
    void SetMass(int id, float mass) override { bodies[id].mass = mass; }
    // An unset mass (0 or less) reads as 1, whatever shapes the body has, so callers that scale by
    // mass get a positive number.
    float Mass(int id) const override { return bodies[id].mass > 0 ? bodies[id].mass : 1; }
    void SetGravityScale(int, float) override {}
    void SetConstraints(int, RigidbodyConstraints2D) override {}
    void ApplyImpulse(int, Vec2, float) override {}
    void ApplyForce(int, Vec2) override {}

    int AddShape(int body, const ShapeDef& def) override {
        shapes.push_back({LibraryShape(def), body});
        return static_cast<int>(shapes.size()) - 1;
    }
    // Overwrites the slot in place, so the id must come from an earlier AddShape; the table does
    // not grow here.
    void AddShapeAt(int id, int body, const ShapeDef& def) override {
        shapes[id] = {LibraryShape(def), body};
    }
    // Empties the slot but keeps it, so that later ids hold and AddShapeAt can fill it again.
    void DestroyShape(int id) override { shapes[id].shape.reset(); }
    void Refilter(int) override {}

    void Step(float, int, int) override {}
    // Leaves the list as it came, so a caller that drains events until none arrive stops after its
    // first round.
    void TakeContactEvents(std::vector<ContactEvent>&) override {}

    void QueryPoint(Vec2 point, std::vector<int>& out) const override {
        each([&](int id, const b2Shape& shape, const b2Transform& xf) {
            if (shape.TestPoint(xf, b2Vec2(point.x, point.y))) {
                out.push_back(id);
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
        b2RayCastInput input;
        input.p1.Set(from.x, from.y);
        input.p2.Set(to.x, to.y);
        // The ray covers exactly the segment from p1 to p2. From (0,0) to (10,0), a fraction of
        // 0.25 gives the point (2.5,0).
        input.maxFraction = 1;
        each([&](int id, const b2Shape& shape, const b2Transform& xf) {
            b2RayCastOutput hit;
            if (shape.RayCast(&hit, input, xf, 0)) {
                b2Vec2 p = input.p1 + hit.fraction * (input.p2 - input.p1);
                out.push_back({id, {p.x, p.y}, {hit.normal.x, hit.normal.y}, hit.fraction});
            }
        });
    }

private:
    struct Body {
        BodyType type = BodyType::Dynamic;
        Vec2 position;
        float angle = 0;
        Vec2 velocity;
        float angularVelocity = 0;
        float mass = 0;
        bool simulated = true;
        bool awake = true;
        bool alive = true;
    };
    struct Shape {
        std::optional<LibraryShape> shape;
        int body;
    };

    // Visits shapes in id order, passing over emptied slots and bodies that are destroyed or not
    // simulated. The body can be looked up before these tests because its record outlives
    // DestroyBody.
    template <class F>
    void each(F&& visit) const {
        for (std::size_t id = 0; id < shapes.size(); ++id) {
            const Shape& s = shapes[id];
            const Body& body = bodies[s.body];
            if (!s.shape || !body.alive || !body.simulated) {
                continue;
            }
            b2Transform xf(b2Vec2(body.position.x, body.position.y), b2Rot(body.angle));
            visit(static_cast<int>(id), s.shape->Get(), xf);
        }
    }

    // The probe is already in world space, centre and angle included, hence the identity transform
    // on its side.
    void overlap(const b2Shape& probe, std::vector<int>& out) const {
        b2Transform identity;
        identity.SetIdentity();
        each([&](int id, const b2Shape& shape, const b2Transform& xf) {
            if (b2TestOverlap(&probe, 0, &shape, 0, identity, xf)) {
                out.push_back(id);
            }
        });
    }

    std::vector<Body> bodies;
    std::vector<Shape> shapes;
};

}  // namespace

std::unique_ptr<PhysicsDriver> MakeNullPhysicsDriver() {
    return std::make_unique<NullPhysicsDriver>();
}

}  // namespace engine
