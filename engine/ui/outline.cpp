/*
 * Builds the result in a second buffer, since each offset copy is taken from the unmodified mesh.
 */
#include "engine/ui/outline.h"

namespace engine {

void Outline::ModifyMesh(UiMesh& mesh) {
    Vec2 d = EffectDistance();
    UiMesh out;
    out.reserve(mesh.size() * 5);
    for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}) {
        AddCopy(mesh, out, offset);
    }
    out.insert(out.end(), mesh.begin(), mesh.end());
    mesh.swap(out);
}

}  // namespace engine
