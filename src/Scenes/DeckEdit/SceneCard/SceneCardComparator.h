#pragma once

#include "Scenes/DeckEdit/ModelComparator.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit {

class SceneCardModel;

// Orders the scene-card list. Scene-wide: dropped when a deck edit scene ends.
class SceneCardComparator : public ModelComparator<SceneCardModel> {
public:
    static SceneCardComparator& Instance();
    static void Destroy();

private:
    friend class SceneWideInstance<SceneCardComparator>;
    SceneCardComparator();
};

}  // namespace Zavel::Scenes::DeckEdit
