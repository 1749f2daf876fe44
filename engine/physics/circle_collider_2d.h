#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// A circle about the object's origin; its radius grows with the larger of the X and Y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    void BuildPieces(Vec2 scale, std::vector<ShapeDef>& out) override;

private:
    float radius = 0.5f;
};

}  // namespace engine
