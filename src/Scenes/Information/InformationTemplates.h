#pragma once

#include "engine/core/math.h"
#include "engine/core/object_template.h"

namespace Zavel::Scenes::Information {

class UIRotationBannerList;

// The notice list and notice detail popups' templates under their downloaded asset paths.
void RegisterInformationTemplates(engine::TemplateRegistry& templates);
// A banner strip under `parent`, its pages `pageHeight` high above a row of page dots, for the
// templates that hold one.
UIRotationBannerList* BuildRotationBannerList(engine::SceneObject& parent, const char* name,
                                              engine::Vec2 position, float pageHeight);

}  // namespace Zavel::Scenes::Information
