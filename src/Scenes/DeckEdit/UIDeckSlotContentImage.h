#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit {

// The picture a card slot draws for its content of type T.
template <class T>
class UIDeckSlotContentImage : public engine::Component {
public:
    virtual void Redraw(const T& model, Zavel::Common::Utility::LoadChecker* checker) = 0;

    // Template.
    engine::Ref<engine::Image> contentImage;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        engine::Component::OnCloned(map);
        contentImage = map.Remap(contentImage);
    }
};

}  // namespace Zavel::Scenes::DeckEdit
