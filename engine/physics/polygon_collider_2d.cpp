/*
 * Turns one outline into the convex pieces a collider is built from. SetPoints stores the outline
 * and asks for a rebuild; BuildPieces cuts it at the given scale and logs a refusal once.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::span<const Vec2> value) {
    points.assign(value.begin(), value.end());
    // A new outline may log its own refusal.
    refusalLogged = false;
    Rebuild();
}

void PolygonCollider2D::BuildPieces(Vec2 scale, std::vector<ShapeDef>& out) {
    if (!splitter.Split(points, scale)) {
        out.clear();
        if (!refusalLogged) {
            refusalLogged = true;
            Log::Warning("PolygonCollider2D on " + Owner().Name() + ": " +
                         std::to_string(points.size()) +
                         " points at this scale make no polygon; the collider has no shape");
        }
        return;
    }
    refusalLogged = false;
    const auto pieces = splitter.Pieces();
    out.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto corners = pieces[i].Points();
        out[i].points.assign(corners.begin(), corners.end());
        // Resized entries may hold earlier values, so centre and radius are reset too.
        out[i].center = {};
        out[i].radius = 0;
    }
}

}  // namespace engine
