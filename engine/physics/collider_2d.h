#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/physics/physics_driver.h"

namespace engine {

class Physics2D;
class Rigidbody2D;

// A shape of the 2D physics on its object. It belongs to the Rigidbody2D of its object, or,
// without one, to a static body of its own. Its shape follows the object's world scale, and
// it collides by its object's layer through the world's collision matrix.
class Collider2D : public Component {
public:
    // A trigger reports enter and exit but does not push.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    float Friction() const { return friction; }
    void SetFriction(float value);

    Rigidbody2D* AttachedRigidbody() const;
    // The world box around the shape as it stands (empty at the object without a shape).
    Rect Bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Sets `out` to the shape's pieces in the object's space, scaled by `scale`; empty for no
    // shape. The pieces already in `out` are written over, so that a rebuild reuses their room.
    virtual void BuildPieces(Vec2 scale, std::vector<ShapeDef>& out) = 0;
    // Rebuilds the shapes in the world (after the outline changed).
    void Rebuild();

private:
    friend class Physics2D;

    bool isTrigger = false;
    float friction = 0.4f;

    // The shapes in a world; a copy starts outside any.
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) = default;
        Physics2D* world = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        int ownBody = -1;  // the static body of a collider without a rigidbody
        Vec3 ownPosition;  // the object's world pose its own body was last placed at
        Quat ownRotation;
        std::vector<int> shapes;
        std::vector<ShapeDef> pieces;  // in the object's space, as last built
        std::uint64_t serial = 0;
        Vec2 builtScale;
        int builtLayer = 0;
    } link;
};

}  // namespace engine
