#include "Common/Loading/ScreenLoading/Tips.h"

#include "engine/core/scene_object.h"

namespace Zavel::Common::Loading::ScreenLoading {

void Tips::OnCreate() {
    if (engine::Image* image = tipsImage.Get()) {
        image->Owner().SetActive(false);
    }
}

void Tips::Init(const Network::Http::Protocol::Data::TipsData& data) {
    // The picture comes from TipsIdLoader::LoadTipsImage(data.tipsId) once the id loaders
    // exist; until then the screen shows its text alone, as for a tip without a picture.
    if (UIComponents::UIText::UIText* text = tipsText.Get()) {
        text->SetTextFromMessageMasterId(data.tipsMsgId);
    }
}

}  // namespace Zavel::Common::Loading::ScreenLoading
