#pragma once

#include "Scenes/DeckEdit/ModelComparator.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;

// Orders the chara-card list. Scene-wide: dropped when a deck edit scene ends.
class CharaCardComparator : public ModelComparator<CharaCardModel> {
public:
    static CharaCardComparator& Instance();
    static void Destroy();

private:
    friend class SceneWideInstance<CharaCardComparator>;
    CharaCardComparator();
};

}  // namespace Zavel::Scenes::DeckEdit
