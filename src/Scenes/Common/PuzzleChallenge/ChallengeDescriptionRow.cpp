/*
 * Gives the passed object a horizontal layout group, which places its children without resizing or
 * stretching them, and a content size fitter, which then fits the object to the group's preferred
 * width and height.
 */
#include "Scenes/Common/PuzzleChallenge/ChallengeDescriptionRow.h"

#include "engine/core/scene_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"

namespace Zavel::Scenes::Common::PuzzleChallenge {

void ArrangeDescriptionRow(engine::SceneObject& description) {
    auto* row = description.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(engine::Alignment::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetSpacing(5);
    auto* fitter = description.AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
}

}  // namespace Zavel::Scenes::Common::PuzzleChallenge
