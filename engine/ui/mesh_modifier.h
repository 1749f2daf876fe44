#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Graphic;

// Rewrites a graphic's mesh after the graphic has built it. Any component on the graphic's
// object that implements this takes part, the graphic itself included.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

// A component that modifies the mesh of the graphic beside it; switching it on or off, or
// changing its settings, rebuilds that mesh.
class MeshEffect : public Component, public MeshModifier {
public:
    // The graphic on the same object, or null.
    Graphic* TargetGraphic() const;

protected:
    // Marks the graphic's mesh for rebuilding; call after a setting changes.
    void Refresh() const;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

}  // namespace engine
