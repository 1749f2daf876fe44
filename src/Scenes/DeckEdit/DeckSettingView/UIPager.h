#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::DeckEdit {

// The dots under the deck pages: the one of the page on display is lit.
class UIPager : public engine::Component {
public:
    // pageNo is 1-based.
    void OnPageSelected(int pageNo);

    // Template.
    std::vector<engine::Ref<engine::Image>> pageImages;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
