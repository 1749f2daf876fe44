/*
 * Assembles a figure from up to three separate loads: a template, a body picture and an animation
 * clip. Each load only stores what it brought in a shared record, and one final callback puts the
 * parts together, so their order of arrival does not matter. The caller then places the delivered
 * figure with PlaceUnder and starts its clip with PlayDefaultClip. A missing picture or clip still
 * yields a figure, but a missing template yields null.
 */
#include "Scenes/Common/Fubo/FuboAnimationFactory.h"

#include <stdexcept>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Icon/ItemIcon.h"
#include "engine/animation/animation_library.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Common::Fubo {

namespace {

// The id fills both places: "default" gives Ids/FuboAnimation/Templates/default/default, the path
// under which RegisterFuboTemplates registers its builder.
constexpr const char* kTemplatePath = "Ids/FuboAnimation/Templates/{0}/{0}";
constexpr const char* kClipPath = "Ids/FuboAnimation/Animations/";

// Looks one level deep only and returns the first match, or null when no direct child has the
// name.
engine::SceneObject* directChild(engine::SceneObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i)->Name() == name) {
            return parent.Child(i);
        }
    }
    return nullptr;
}

// A clip asset is animation text holding the clip under its id.
engine::ClipPtr readClip(const std::shared_ptr<engine::AnimationClipData>& data,
                         const std::string& id) {
    // A clip that did not load becomes a null clip, which the callers treat the same way as an
    // unreadable one.
    if (!data) {
        return nullptr;
    }
    // Parsing can throw. The error is logged and turned into null here, so that a bad clip costs
    // the figure its animation and not its delivery.
    try {
        return engine::AnimationLibrary::Parse(data->Text(), kClipPath + id).ClipNamed(id);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("fubo animation clip error id=[{0}] {1}", id, e.what()));
        return nullptr;
    }
}

}  // namespace

void FuboAnimationFactory::LoadFuboAnimation(const std::string& templateId,
                                             const std::optional<std::string>& charaCardId,
                                             const std::optional<std::string>& fuboAnimationId,
                                             LoadChecker& loadChecker, Callback callback) {
    // Kept alive by the shared pointer in each load's callback and in the final one, since all of
    // them run after LoadFuboAnimation may have returned.
    struct Arrivals {
        std::shared_ptr<FuboData> result;
        bool templateMissing = false;
        engine::SpritePtr sprite;
        engine::ClipPtr clip;
    };
    auto arrivals = std::make_shared<Arrivals>();
    // The loads below are counted on this inner checker rather than on the caller's, so the
    // assembly runs after the last of them and the caller's checker stays busy until the callback
    // is done.
    LoadChecker* inner =
        Icon::WholeIconChecker(&loadChecker, [arrivals, callback = std::move(callback)] {
            std::shared_ptr<FuboData> result =
                arrivals->templateMissing ? nullptr : arrivals->result;
            // The shared data can outlive the scene object it refers to, so the reference is
            // tested again before use.
            if (result && !result->fuboObject) {
                result = nullptr;  // a scene change took the unplaced figure
            }
            if (result) {
                // Without a picture, or without a body image to wear it, the template's own look
                // stays.
                if (arrivals->sprite && result->fuboImage) {
                    result->fuboImage->SetSprite(arrivals->sprite);
                }
                // The clip is stored under the fixed default name whatever its id was, which is
                // how PlayDefaultClip finds it.
                if (arrivals->clip && result->animationPlayer) {
                    result->animationPlayer->AddClip(
                        std::string(Zavel::Common::Animation::AnimationPlayer::DefaultClipName),
                        arrivals->clip);
                }
            }
            callback(result);
        });
    ChromeLoads& loads = ChromeLoads::Current();
    loads.Template(engine::Format(kTemplatePath, templateId), inner,
                   [arrivals](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                       // The instance is made as soon as the template arrives, while the picture
                       // and clip may still be loading.
                       engine::SceneObject* instance = InstantiateTemplate(asset);
                       if (!instance) {
                           arrivals->templateMissing = true;
                           return;
                       }
                       auto data = std::make_shared<FuboData>();
                       data->fuboObject = instance;
                       // A template without a direct child "fubo" still gives a figure; its
                       // fuboImage stays empty.
                       if (engine::SceneObject* body = directChild(*instance, "fubo")) {
                           data->fuboImage = body->GetComponent<engine::Image>();
                       }
                       data->animationPlayer =
                           instance->GetComponent<Zavel::Common::Animation::AnimationPlayer>();
                       arrivals->result = std::move(data);
                   });
    // An absent id starts no load, so the inner checker has nothing to wait for on its account.
    if (charaCardId) {
        loads.Sprite(Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::
                         GetBlockBaseName(*charaCardId),
                     inner, [arrivals](engine::SpritePtr sprite) { arrivals->sprite = sprite; });
    }
    if (fuboAnimationId) {
        // The id is copied into the callback because the caller's string may be gone when the clip
        // arrives.
        loads.Clip(
            kClipPath + *fuboAnimationId, inner,
            [arrivals, id = *fuboAnimationId](std::shared_ptr<engine::AnimationClipData> data) {
                arrivals->clip = readClip(data, id);
            });
    }
}

void FuboAnimationFactory::LoadFuboAnimationDefaultTemplate(
    const std::optional<std::string>& charaCardId,
    const std::optional<std::string>& fuboAnimationId, LoadChecker& loadChecker,
    Callback callback) {
    LoadFuboAnimation(DefaultTemplateId, charaCardId, fuboAnimationId, loadChecker,
                      std::move(callback));
}

// Takes over the unplaced figure: it ends up either under the holder or destroyed.
bool FuboAnimationFactory::PlaceUnder(const std::shared_ptr<FuboData>& made,
                                      engine::SceneObject* holder) {
    if (!made || !made->fuboObject) {
        return false;
    }
    if (!holder) {
        // No parent owns the figure yet, so dropping only the data would leave its scene object
        // behind.
        engine::SceneObject::Destroy(made->fuboObject.Get());
        return false;
    }
    made->fuboObject->SetParent(holder, false);
    return true;
}

// Checks for the clip first, so a figure whose clip was not asked for, was missing or could not be
// read gives false instead of a play request.
bool FuboAnimationFactory::PlayDefaultClip(const FuboData& made) {
    constexpr auto clip = Zavel::Common::Animation::AnimationPlayer::DefaultClipName;
    if (!made.animationPlayer || !made.animationPlayer->HasClip(clip)) {
        return false;
    }
    made.animationPlayer->Play(clip);
    return true;
}

// The callback runs on failure too, with null, so a caller can always finish its own step.
void FuboAnimationFactory::LoadFuboAnimationClip(const std::string& fuboAnimationId,
                                                 LoadChecker& loadChecker,
                                                 std::function<void(engine::ClipPtr)> callback) {
    ChromeLoads::Current().Clip(
        kClipPath + fuboAnimationId, &loadChecker,
        [id = fuboAnimationId, callback = std::move(callback)](
            std::shared_ptr<engine::AnimationClipData> data) { callback(readClip(data, id)); });
}

}  // namespace Zavel::Scenes::Common::Fubo
