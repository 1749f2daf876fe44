/*
 * Builds a shadow by putting a shifted, recoloured copy of the mesh ahead of the original
 * vertices; each setter calls Refresh after storing its value.
 */
#include "engine/ui/shadow.h"

namespace engine {

void Shadow::SetEffectColor(Color value) {
    effectColor = value;
    Refresh();
}

void Shadow::SetEffectDistance(Vec2 value) {
    effectDistance = value;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha = value;
    Refresh();
}

void Shadow::AddCopy(const UiMesh& source, UiMesh& out, Vec2 offset) const {
    for (UiVertex v : source) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        // An effect alpha of 0.5 on a vertex of alpha 0.5 gives 0.25.
        float alpha = useGraphicAlpha ? effectColor.a * v.color.a : effectColor.a;
        v.color = effectColor;
        v.color.a = alpha;
        out.push_back(v);
    }
}

void Shadow::ModifyMesh(UiMesh& mesh) {
    UiMesh out;
    out.reserve(mesh.size() * 2);
    AddCopy(mesh, out, effectDistance);
    // The original goes last so that it draws over its shadow.
    out.insert(out.end(), mesh.begin(), mesh.end());
    mesh.swap(out);
}

}  // namespace engine
