/*
 * Forwards the gacha count and the selected index to the page dots and sets the flick hint, whose
 * message id each derived panel supplies.
 */
#include "Scenes/Gacha/UI/UIGachaPanelBase.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/PageControl.h"

namespace Zavel::Scenes::Gacha::UI {

void UIGachaPanelBase::SetupPages(int gachaCount) {
    pageControl->Initialize(gachaCount, 0);
    flickDescText->SetTextFromMessageMasterId(flickDescMsgId());
}

void UIGachaPanelBase::SelectPage(int index) {
    pageControl->Select(index);
}

// Derived panels that override this call it first, then remap their own references.
void UIGachaPanelBase::OnCloned(const engine::CloneMap& map) {
    flickDescText = map.Remap(flickDescText);
    pageControl = map.Remap(pageControl);
    playButtonSingle = map.Remap(playButtonSingle);
    playButtonMulti = map.Remap(playButtonMulti);
}

}  // namespace Zavel::Scenes::Gacha::UI
