#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Scenes/Collection/CollectionFooter.h"
#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Collection {

class CollectionSceneDataPack;
struct CollectionSaveData;
namespace CharaCard {
class CharaCardMenu;
}
namespace SceneCard {
class SceneCardMenu;
}

// The collection, entered from the footer menu on the "collection/menuInfo" answer: the
// chara-card side with its carousel, the scene-card side with its chapters, and the footer
// that switches sides and leads back. The browsing position is read from the device at load
// and written back when the player leaves, after the collections shown as new are reported.
class CollectionScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    CollectionScene();
    ~CollectionScene() override;

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void PrepareTransitionOpen() override;
    void OnTransitionOpened() override;

    CharaCard::CharaCardMenu* CharaCardMenu() const;
    SceneCard::SceneCardMenu* SceneCardMenu() const;
    CollectionFooter* Footer() const { return collectionFooter.Get(); }

    // Template.
    engine::Ref<engine::SceneObject> uiRoot;

private:
    void onChangeCollectionMode(CollectionFooter::Mode mode);
    void onPressBackButton();
    void finalize();

    engine::Ref<CharaCard::CharaCardMenu> charaCardMenu;
    engine::Ref<SceneCard::SceneCardMenu> sceneCardMenu;
    engine::Ref<CollectionFooter> collectionFooter;
    std::shared_ptr<CollectionSceneDataPack> dataPack;
    std::shared_ptr<CollectionSaveData> saveData;
    std::optional<std::string> mainDeckCharaCardId;
    // The card whose entrance voice plays: the answer's current card, whose sheet is loaded
    // and whose unlocks are checked.
    std::string moveVoiceCharaCardId;
    bool isPlayMoveVoice = false;
    // Leaving has begun: a second back while the report is out sends nothing.
    bool isLeaving = false;
};

}  // namespace Zavel::Scenes::Collection
