#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// One place of a digit row: its drawing component, the UI rectangle of a UI place (kept so
// that a redraw looks nothing up), and, on every third place, the drawing component of its
// separator (the first child of the digit object).
template <class G>
struct PlaceInfo {
    engine::Ref<G> number;
    engine::Ref<G> comma;
    engine::Ref<engine::RectTransform> rectTrans;

    // The separator shows only with its digit.
    void SetEnabled(bool numberEnable, bool commaEnable) const {
        if (G* n = number.Get()) {
            n->Owner().SetActive(numberEnable);
        }
        if (G* c = comma.Get()) {
            c->Owner().SetActive(numberEnable && commaEnable);
        }
    }
};

// The drawing component G of every child of `root`, with the separator of each place that
// carries one; a child without G gets an empty record.
template <class G, class HasComma>
std::vector<PlaceInfo<G>> BuildPlaces(const engine::SceneObject& root, HasComma hasComma) {
    std::vector<PlaceInfo<G>> places(root.ChildCount());
    for (std::size_t p = 0; p < places.size(); ++p) {
        const engine::SceneObject& digit = *root.Child(p);
        places[p].number = digit.GetComponent<G>();
        if constexpr (std::is_base_of_v<engine::Graphic, G>) {
            if (G* graphic = places[p].number.Get()) {
                places[p].rectTrans = &graphic->GetRectTransform();
            }
        }
        if (hasComma(static_cast<int>(p)) && digit.ChildCount() > 0) {
            places[p].comma = digit.Child(0)->template GetComponent<G>();
        }
    }
    return places;
}

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
