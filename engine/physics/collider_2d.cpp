/*
 * Ties a collider's shapes to the current Physics2D world and answers geometric questions about
 * them. Enabling hands the collider to the world, or merely builds its pieces when there is none,
 * and the setters go through Rebuild. Bounds and OverlapPoint place those pieces at the object's
 * present pose, so they work without a world.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_geometry.h"

namespace engine {

void Collider2D::OnEnable() {
    if (Physics2D* world = Physics2D::Current()) {
        world->add(*this);
    } else {
        Vec3 scale = Owner().GetTransform().LossyScale();
        BuildPieces({scale.x, scale.y}, link.pieces);
    }
}

void Collider2D::OnDisable() {
    if (link.world) {
        link.world->remove(*this);
    }
}

void Collider2D::Rebuild() {
    if (link.world) {
        link.world->rebuild(*this);
    } else if (IsActiveAndEnabled()) {
        // Joins a world that has appeared since enabling, or builds the pieces anew. A disabled
        // collider waits for its next enabling.
        OnEnable();
    }
}

void Collider2D::SetTrigger(bool value) {
    isTrigger = value;
    Rebuild();
}

void Collider2D::SetFriction(float value) {
    friction = value;
    Rebuild();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return link.rigidbody ? link.rigidbody : Owner().GetComponent<Rigidbody2D>();
}

Rect Collider2D::Bounds() const {
    const Transform& t = Owner().GetTransform();
    Vec3 origin = t.Position();
    if (link.pieces.empty()) {
        return {origin.x, origin.y, 0, 0};
    }
    // The pieces hold the world scale already: place them by position and Z rotation only.
    Mat4 place = Mat4::Trs(origin, t.Rotation(), {1, 1, 1});
    // Starts inside out, so the first point sets all four sides.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto extend = [&](Vec2 local, float r) {
        Vec3 p = place.TransformPoint({local.x, local.y, 0});
        x0 = std::min(x0, p.x - r), x1 = std::max(x1, p.x + r);
        y0 = std::min(y0, p.y - r), y1 = std::max(y1, p.y + r);
    };
    for (const ShapeDef& piece : link.pieces) {
        // A piece without points is a circle.
        if (piece.points.empty()) {
            extend(piece.center, piece.radius);
        }
        for (Vec2 p : piece.points) {
            extend(p, 0);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    const Transform& t = Owner().GetTransform();
    Vec3 p = t.Position();
    // b2Rot takes radians: a Z angle of 90 becomes about 1.5708.
    b2Transform xf(b2Vec2(p.x, p.y), b2Rot(t.Rotation().ToEuler().z * 0.017453292f));
    return std::any_of(link.pieces.begin(), link.pieces.end(), [&](const ShapeDef& piece) {
        return LibraryShape(piece).Get().TestPoint(xf, b2Vec2(worldPoint.x, worldPoint.y));
    });
}

}  // namespace engine
