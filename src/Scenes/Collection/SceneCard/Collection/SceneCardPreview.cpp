/*
 * Each change turns the list of pictures by one place: takeOldest moves the front entry to the
 * back and above its siblings, the caller sets it up and brings it in, and keepPreviousWhole fixes
 * the entry before it at full alpha. The back of the list is therefore the picture on show, which
 * is what ShownImage returns. The list is filled at the first change, so until then nothing counts
 * as shown.
 */
#include "Scenes/Collection/SceneCard/Collection/SceneCardPreview.h"

#include "Scenes/Collection/SceneCard/Collection/SceneCardImage.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

SceneCardImage* SceneCardPreview::takeOldest() {
    if (!isRingMade) {
        isRingMade = true;
        for (SceneCardImage* image : Owner().GetComponentsInChildren<SceneCardImage>(true)) {
            sceneCardList.emplace_back(image);
        }
        // A template with one picture gives a ring of two, which then take turns in front.
        if (!sceneCardList.empty()) {
            const SceneCardImage& first = *sceneCardList.front();
            engine::SceneObject* copy =
                engine::SceneObject::Instantiate(first.Owner(), first.Owner().Parent());
            sceneCardList.emplace_back(copy->GetComponent<SceneCardImage>());
        }
    }
    // Empty entries go before the front is used, since the callers dereference what they get. With
    // none left they do nothing.
    std::erase_if(sceneCardList, [](const auto& image) { return !image; });
    if (sceneCardList.empty()) {
        return nullptr;
    }
    engine::Ref<SceneCardImage> taken = sceneCardList.front();
    sceneCardList.pop_front();
    sceneCardList.push_back(taken);
    // Siblings are drawn in order, so the last one covers the others.
    taken->Owner().SetAsLastSibling();
    return taken.Get();
}

void SceneCardPreview::SetSceneCardAndCrossFade(const CardData* sceneCard, bool isInstant) {
    SceneCardImage* image = takeOldest();
    if (!image) {
        return;
    }
    image->SetupSceneCard(sceneCard);
    if (isInstant) {
        image->SetAlpha(1);
    } else {
        image->CrossFadeAlpha(0, 1, fadeDuration);
    }
    keepPreviousWhole();
}

void SceneCardPreview::SetNoCardImage(Filter filter) {
    SceneCardImage* image = takeOldest();
    if (!image) {
        return;
    }
    image->SetNoCardImage();
    image->SetNoCardText(filter);
    image->CrossFadeAlpha(0, 1, fadeDuration);
    keepPreviousWhole();
}

// Call it after takeOldest: the entry before the back is then the picture shown last.
void SceneCardPreview::keepPreviousWhole() {
    // The picture shown until now stays whole beneath the one fading in.
    if (sceneCardList.size() > 1) {
        sceneCardList[sceneCardList.size() - 2]->SetAlpha(1);
    }
}

SceneCardImage* SceneCardPreview::ShownImage() const {
    return sceneCardList.empty() || !isRingMade ? nullptr : sceneCardList.back().Get();
}

void SceneCardPreview::OnCloned(const engine::CloneMap& map) {
    for (auto& image : sceneCardList) {
        image = map.Remap(image);
    }
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
