#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/material.h"

namespace Zavel::Scenes::PlayerLvUp {

// Tints the image on its object through a copy of the template's material, so that a timeline
// flashing one block leaves the others that share the material alone. `color` is the colour
// the material adds to the picture: black adds nothing.
class MaterialImageColor : public engine::Component {
public:
    // The clip property "materialColor" that timelines animate `color` through; registered
    // before the clips that use it are loaded.
    static void RegisterClipProperty();

    // Template.
    engine::MaterialPtr mat;
    engine::Color color{0, 0, 0, 1};

    const engine::MaterialPtr& CloneMat() const { return cloneMat; }

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::MaterialPtr cloneMat;
};

}  // namespace Zavel::Scenes::PlayerLvUp
