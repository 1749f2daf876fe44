#pragma once

#include "engine/ui/shadow.h"

namespace engine {

// Four shadow copies, one towards each diagonal, drawn under the graphic as an outline.
class Outline : public Shadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace engine
