#pragma once

#include "Scenes/DeckEdit/ModelComparator.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;

// Orders the prop lists, ties by the props' unique sequence numbers. Scene-wide: dropped when
// a deck edit scene ends.
class PropComparator : public ModelComparator<PropModel> {
public:
    static PropComparator& Instance();
    static void Destroy();

private:
    friend class SceneWideInstance<PropComparator>;
    PropComparator();
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
