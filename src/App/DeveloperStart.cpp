/*
 * Matches the start option by its exact text, then registers the layout test scene and returns its
 * index.
 */
#include "App/DeveloperStart.h"

#include "Scenes/DeckEdit/TestDeckEditLayoutScene.h"

namespace Zavel::App {

bool DeveloperStart::IsOption(std::string_view argument) {
    return argument == LayoutTest;
}

std::optional<int> DeveloperStart::RegisterScene(std::string_view option,
                                                 engine::SceneLoader& scenes) {
    if (option != LayoutTest) {
        return std::nullopt;
    }
    using Zavel::Scenes::DeckEdit::TestDeckEditLayoutScene;
    // Registered first, so the index returned already names a scene the loader knows.
    TestDeckEditLayoutScene::Register(scenes);
    return TestDeckEditLayoutScene::SceneIndex;
}

}  // namespace Zavel::App
