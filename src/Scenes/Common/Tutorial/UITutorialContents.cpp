#include "Scenes/Common/Tutorial/UITutorialContents.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Tutorial {

void UITutorialContents::Redraw(
    const Zavel::Common::Network::Http::Protocol::TutorialContentsData& data) {
    titleText->SetText(data.titleText);
    textOnlyText->SetText(data.contentsText);
    imageDescText->SetText(data.contentsText);
    textOnlyContentsArea->SetActive(!data.isImageExists);
    imageContentsArea->SetActive(data.isImageExists);
}

void UITutorialContents::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    textOnlyContentsArea = map.Remap(textOnlyContentsArea);
    textOnlyText = map.Remap(textOnlyText);
    imageContentsArea = map.Remap(imageContentsArea);
    imageDescText = map.Remap(imageDescText);
    contentsImage = map.Remap(contentsImage);
}

}  // namespace Zavel::Scenes::Common::Tutorial
