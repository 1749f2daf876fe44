// One physics step of 150 eight-point blocks pressed by the field force around a static centre
// (awake, all asleep, or awake with the centre's size changing every step), through the world
// and, as the reference, the same scene on the bare library; and 1,000 point picks over the
// same board. A centre that changes size ends its contacts with every neighbour on each step
// and begins them again, as its shape is made anew; the library's shape changed in place, which
// keeps them, shows what that costs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr int kBlocks = 150;
constexpr float kForce = 15;
constexpr float kDrag = 1;
constexpr int kSettleSteps = 240;
constexpr float kBlockRadius = 0.3f;
constexpr float kCentreScale = 3;

// The centre's scale at step `i` of a swelling board: a little larger or smaller every step, as
// a block that grows is, so that its shape is made again on every step.
float SwellingScale(std::int64_t i) {
    return kCentreScale * (1 + 0.05f * std::sin(0.05f * static_cast<float>(i)));
}

std::vector<engine::Vec2> Octagon(float radius) {
    std::vector<engine::Vec2> points;
    for (int k = 0; k < 8; ++k) {
        float t = 6.2831853f * static_cast<float>(k) / 8;
        points.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    return points;
}

// Where the blocks start, the same for both boards.
std::vector<engine::Vec2> Starts() {
    engine::Random random(42);
    std::vector<engine::Vec2> out;
    for (int i = 0; i < kBlocks; ++i) {
        float angle = random.Range(0.0f, 6.2831853f), reach = random.Range(2.0f, 9.0f);
        out.push_back({reach * std::cos(angle), reach * std::sin(angle)});
    }
    return out;
}

// Counts the contacts of its object that end.
class EndedContacts : public engine::Component, public engine::ContactHandler2D {
public:
    std::int64_t count = 0;
    void OnCollisionExit2D(engine::Collider2D& /*other*/) override { ++count; }
};

struct Board {
    engine::Runtime runtime;
    engine::Physics2D physics{runtime, engine::MakeBox2DDriver()};
    std::vector<engine::Rigidbody2D*> blocks;
    engine::SceneObject* centre = engine::SceneObject::Create("centre");
    EndedContacts* centreEnded = centre->AddComponent<EndedContacts>();

    Board() {
        physics.SetGravity({0, 0});
        const std::vector<engine::Vec2> octagon = Octagon(kBlockRadius);
        centre->AddComponent<engine::PolygonCollider2D>()->SetPoints(octagon);
        centre->GetTransform().SetLocalScale({kCentreScale, kCentreScale, 1});
        auto* field = engine::SceneObject::Create("field")->AddComponent<engine::PointEffector2D>();
        field->SetForceMagnitude(kForce);
        field->SetDrag(kDrag);
        for (engine::Vec2 at : Starts()) {
            engine::SceneObject* o = engine::SceneObject::Create("block");
            o->GetTransform().SetPosition({at.x, at.y, 0});
            auto* body = o->AddComponent<engine::Rigidbody2D>();
            body->SetGravityScale(0);
            o->AddComponent<engine::PolygonCollider2D>()->SetPoints(octagon);
            blocks.push_back(body);
        }
        for (int i = 0; i < kSettleSteps; ++i) {  // pressed together
            physics.Simulate();
        }
    }

    void WakeAll() {
        for (engine::Rigidbody2D* body : blocks) {
            body->WakeUp();
        }
    }
    void ResizeCentre(float scale) { centre->GetTransform().SetLocalScale({scale, scale, 1}); }
    void Step() { physics.Simulate(); }
    std::int64_t CentreContactsEnded() const { return centreEnded->count; }
};

// The same board on the library alone, stepped with the world's iterations and the field's
// pull applied as a user of the library would.
struct BareBoard : b2ContactListener {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> blocks;
    b2Body* centre = nullptr;
    b2Fixture* centreFixture = nullptr;
    std::int64_t centreEnded = 0;

    BareBoard() {
        world.SetContactListener(this);
        b2PolygonShape block = Shape(kBlockRadius),
                       centreShape = Shape(kBlockRadius * kCentreScale);
        b2BodyDef staticDef;
        centre = world.CreateBody(&staticDef);
        centreFixture = centre->CreateFixture(&centreShape, 1);
        for (engine::Vec2 at : Starts()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(at.x, at.y);
            def.gravityScale = 0;
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &block;
            fixture.density = 1;
            fixture.friction = 0.4f;
            body->CreateFixture(&fixture);
            blocks.push_back(body);
        }
        for (int i = 0; i < kSettleSteps; ++i) {
            Step();
        }
    }

    static b2PolygonShape Shape(float radius) {
        std::array<b2Vec2, 8> points;
        for (int k = 0; k < 8; ++k) {
            float t = 6.2831853f * static_cast<float>(k) / 8;
            points[k].Set(radius * std::cos(t), radius * std::sin(t));
        }
        b2PolygonShape shape;
        shape.Set(points.data(), static_cast<int>(points.size()));
        return shape;
    }

    void WakeAll() {
        for (b2Body* body : blocks) {
            body->SetAwake(true);
        }
    }

    // As a user of the library changes a shape's size: a new fixture in place of the old.
    void ResizeCentre(float scale) {
        centre->DestroyFixture(centreFixture);
        b2PolygonShape shape = Shape(kBlockRadius * scale);
        centreFixture = centre->CreateFixture(&shape, 1);
    }

    void EndContact(b2Contact* contact) override {
        centreEnded += contact->GetFixtureA()->GetBody() == centre ||
                       contact->GetFixtureB()->GetBody() == centre;
    }
    std::int64_t CentreContactsEnded() const { return centreEnded; }

    void Step() {
        for (b2Body* body : blocks) {
            if (!body->IsAwake()) {
                continue;
            }
            b2Vec2 to = -body->GetPosition();
            float distance = to.Length();
            b2Vec2 force = distance > 0 ? (kForce / distance) * to : b2Vec2_zero;
            force -= (kDrag * body->GetMass()) * body->GetLinearVelocity();
            body->ApplyForceToCenter(force, false);
        }
        world.Step(engine::Physics2D::kFixedStep, 8, 3);
    }
};

// The same, with the centre's shape changed in place: its contacts go on, warm-started.
struct BareBoardInPlace : BareBoard {
    void ResizeCentre(float scale) {
        *static_cast<b2PolygonShape*>(centreFixture->GetShape()) = Shape(kBlockRadius * scale);
        // Moves the shape's broad-phase box to the new size.
        centre->SetTransform(centre->GetPosition(), centre->GetAngle());
    }
};

void BM_PhysicsStepAwake(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* b : board.blocks) {
            b->WakeUp();
        }
        state.ResumeTiming();
        board.physics.Simulate();
    }
}
BENCHMARK(BM_PhysicsStepAwake)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepAsleep(benchmark::State& state) {
    Board board;
    for (auto* b : board.blocks) {
        b->Sleep();
    }
    for (auto _ : state) {
        board.physics.Simulate();
    }
}
BENCHMARK(BM_PhysicsStepAsleep)->Unit(benchmark::kMicrosecond);

void BM_BareStepAwake(benchmark::State& state) {
    BareBoard board;
    for (auto _ : state) {
        state.PauseTiming();
        for (b2Body* b : board.blocks) {
            b->SetAwake(true);
        }
        state.ResumeTiming();
        board.Step();
    }
}
BENCHMARK(BM_BareStepAwake)->Unit(benchmark::kMicrosecond);

void BM_BareStepAsleep(benchmark::State& state) {
    BareBoard board;
    for (b2Body* b : board.blocks) {
        b->SetAwake(false);
    }
    for (auto _ : state) {
        board.Step();
    }
}
BENCHMARK(BM_BareStepAsleep)->Unit(benchmark::kMicrosecond);

// Awake, with the centre swelling and shrinking every step: the world makes its shape again from
// the outline and its scale on each step, where the bare library is handed a new fixture or has
// its shape changed in place. Each reports how many of the centre's contacts end a step.
template <class AnyBoard>
void StepSwelling(benchmark::State& state) {
    AnyBoard board;
    std::int64_t step = 0;
    const std::int64_t endedBefore = board.CentreContactsEnded();
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        state.PauseTiming();
        board.WakeAll();
        state.ResumeTiming();
        board.ResizeCentre(SwellingScale(step++));
        board.Step();
    }
    state.counters["centre contacts ended"] =
        benchmark::Counter(static_cast<double>(board.CentreContactsEnded() - endedBefore),
                           benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStepSwelling(benchmark::State& state) {
    StepSwelling<Board>(state);
}
BENCHMARK(BM_PhysicsStepSwelling)->Unit(benchmark::kMicrosecond);

void BM_BareStepSwelling(benchmark::State& state) {
    StepSwelling<BareBoard>(state);
}
BENCHMARK(BM_BareStepSwelling)->Unit(benchmark::kMicrosecond);

void BM_BareStepSwellingInPlace(benchmark::State& state) {
    StepSwelling<BareBoardInPlace>(state);
}
BENCHMARK(BM_BareStepSwellingInPlace)->Unit(benchmark::kMicrosecond);

void BM_PointPicks(benchmark::State& state) {
    Board board;
    engine::Random random(7);
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 1000; ++i) {
        points.push_back({random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)});
    }
    const engine::ColliderPicker& picker = board.physics;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (engine::Vec2 p : points) {
            hits += picker.Pick(p, ~0u).size();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PointPicks)->Unit(benchmark::kMicrosecond);

}  // namespace
