/*
 * Fills one character page with two pictures and an introduction, and keeps its references tied to
 * its own copy of the template.
 */
#include "Scenes/Common/Dialog/Download/DownloadCharacterContents.h"

#include <utility>

#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::Common::Dialog::Download {

void DownloadCharacterContents::Init(engine::SpritePtr cardSprite, engine::SpritePtr fuboSprite,
                                     const std::string& introductionMsgId) {
    // The sprites are taken by value and moved on, while the introduction is a message id to be
    // looked up, not display text.
    cardImage->SetSprite(std::move(cardSprite));
    fuboImage->SetSprite(std::move(fuboSprite));
    introductionText->SetTextFromMessageMasterId(introductionMsgId);
}

void DownloadCharacterContents::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    cardImage = map.Remap(cardImage);
    fuboImage = map.Remap(fuboImage);
    introductionText = map.Remap(introductionText);
}

}  // namespace Zavel::Scenes::Common::Dialog::Download
