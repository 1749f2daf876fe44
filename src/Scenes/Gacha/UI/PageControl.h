#pragma once

#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::Gacha::UI {

// A row of page dots, one lit.
class PageControl : public engine::Component {
public:
    // The dots of an earlier call go; `unselectedImage` is the template of each new one.
    void Initialize(int pageCount, int selectPage);
    // An index outside the dots lights none.
    void Select(int selectIndex);
    int SelectedIndex() const { return selectedIndex; }
    const std::vector<engine::Ref<engine::Image>>& Images() const { return images; }

    // Template.
    float imageDistance = 34;
    engine::Ref<engine::Image> selectedImage;
    engine::Ref<engine::Image> unselectedImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    int selectedIndex = -1;
    std::vector<engine::Ref<engine::Image>> images;
};

}  // namespace Zavel::Scenes::Gacha::UI
