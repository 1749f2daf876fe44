#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::Collection::SceneCard {

// The title picture of the chapter in focus, from the scene's picture cache; hidden while a
// chapter has no title picture.
class ChapterTitle : public engine::Component {
public:
    void SetChapterTitle(const std::string& chapterId);

    // Template.
    engine::Ref<engine::Image> image;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Collection::SceneCard
