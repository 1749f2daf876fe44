#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/mesh_modifier.h"

namespace engine {

// A recoloured copy of the graphic's mesh, shifted by a distance and drawn under it.
class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return effectColor; }
    void SetEffectColor(Color value);
    Vec2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vec2 value);
    // The copies multiply their colour's alpha by each vertex's own alpha.
    bool UseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(UiMesh& mesh) override;

protected:
    // Appends shifted copies of `source` to `out`; the copies come before the original.
    void AddCopy(const UiMesh& source, UiMesh& out, Vec2 offset) const;

private:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

}  // namespace engine
