#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Collection::CharaCard {

// The character's name beside the large picture, as a picture in Japanese and in Latin
// letters.
class CharaCardNameFrame : public engine::Component {
public:
    void SetupCharaName(const std::string& collectionId, const std::string& charaNameImgId);

    engine::Ref<engine::Image> charaName;
    engine::Ref<engine::Image> charaNameRoman;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
