#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Zavel::Scenes::Game {

// A game-scene object whose renderers shift their sorting orders together: each keeps the order
// it has in the template, on top of a base order.
class GameSortingObjectBase : public engine::Component {
public:
    // Records every renderer under the object (inactive ones too) with its template order.
    virtual void InitTemplateProperty();
    engine::Transform& Trans() const;
    void SetSortingOrder(int baseOrder);
    void SetRendererEnable(bool enable);
    int RendererCount() const { return static_cast<int>(renderers.size()); }

protected:
    // One of the recorded renderers gets `baseOrder` + its template order; false if not recorded.
    bool SetRendererSortingOrder(const engine::Component& renderer, int baseOrder);
    // The recorded renderer at that index, none past the last.
    engine::Component* RendererAt(int index) const {
        return index >= 0 && index < RendererCount()
                   ? renderers[static_cast<std::size_t>(index)].Get()
                   : nullptr;
    }
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<engine::Component>> renderers;
    std::vector<int> sortingOrders;
};

}  // namespace Zavel::Scenes::Game
