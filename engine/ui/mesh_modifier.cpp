/*
 * Finds the graphic beside an effect and marks its vertices dirty; without a graphic, refreshing
 * does nothing.
 */
#include "engine/ui/mesh_modifier.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* MeshEffect::TargetGraphic() const {
    return Owner().GetComponent<Graphic>();
}

void MeshEffect::Refresh() const {
    if (Graphic* g = TargetGraphic()) {
        g->SetVerticesDirty();
    }
}

}  // namespace engine
