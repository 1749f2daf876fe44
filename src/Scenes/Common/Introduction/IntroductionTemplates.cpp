/*
 * Builds the introduction cuts in code and registers a builder for each under its resource path.
 * Registration only stores the builders; the layout file is read when a cut is first instantiated.
 * Each builder finds its layout by the last segment of the path and creates the object tree, then
 * hands the parts' players, the tap indicator and the touch area to the IntroductionPopup on the
 * root, which runs them.
 */
#include "Scenes/Common/Introduction/IntroductionTemplates.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Resource/ResourceItemFileNameManager.h"
#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Introduction/IntroductionCutLayout.h"
#include "Scenes/Common/Introduction/Popup/IntroductionPopup.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Introduction {
namespace {

using Popup::IntroductionPopup;
using CutType = IntroductionPopup::CutType;

engine::Color colorOf(const CutBox& box) {
    const auto& c = box.color;
    // Only three or four components count as a colour: {1, 0, 0} becomes opaque red, while an
    // empty or two-number list gives white.
    if (c.size() != 3 && c.size() != 4) {
        return engine::Color::White();
    }
    return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

engine::SceneObject* box(const CutBox& layout, const char* fallbackName,
                         engine::SceneObject& parent) {
    auto* object = engine::SceneObject::Create(
        layout.name.empty() ? std::string(fallbackName) : layout.name, &parent);
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetSizeDelta({layout.width, layout.height});
    rect.SetAnchoredPosition({layout.x, layout.y});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colorOf(layout));
    // Pictures, parts and the indicator ignore touches, leaving them to the full-screen tap area.
    image->SetRaycastTarget(false);
    return object;
}

}  // namespace

engine::SceneObject* BuildIntroductionCut(std::string name, const CutLayout& layout,
                                          engine::SceneObject& parent) {
    static const Zavel::Common::Scene::ClipFile clips("animation/introduction.anim");
    auto* root = Zavel::Common::Extensions::CreateStretchedChild(std::move(name), parent);
    auto* cut = root->AddComponent<IntroductionPopup>();
    // The picture is the parent of the parts, so their x and y are relative to it, while the
    // picture and the tap indicator are placed relative to the root.
    auto* picture = box(layout.picture, "Picture", *root);
    for (const CutBox& part : layout.parts) {
        auto* object = box(part, "Part", *picture);
        object->AddComponent<engine::CanvasGroup>();
        auto* player = object->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
        player->SetDefaultClip(clips.Get("IntroductionPartIn"));
        // The popup starts each player in turn; with auto play the parts would not wait for one
        // another.
        player->SetAutoPlay(false);
        // The order of the layout's parts becomes the order in which they animate.
        cut->animationPlayers.emplace_back(player);
    }
    cut->tapObject = box(layout.tap, "TapIndicator", *root);
    auto* area = Zavel::Common::Extensions::CreateStretchedChild("TapArea", *root);
    // Clear, but it takes the touches of the whole screen.
    area->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    cut->tapArea = area->AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    return root;
}

void RegisterIntroductionTemplates(engine::TemplateRegistry& templates) {
    // The numbers are the values of CutType, so a new cut needs this bound raised as well as a
    // case in TemplateItem.
    for (int type = 1; type <= 6; ++type) {
        // Built under the path the in-build bundle names for the cut's catalogue member.
        const std::string path(Zavel::Common::Resource::ResourceItemFileNameManager::GetFileName(
            IntroductionPopup::TemplateItem(static_cast<CutType>(type))));
        // A path ending in "/Introduction3" gives "Introduction3", which must match the key in
        // cuts.json. Without a slash, rfind gives npos, adding 1 wraps to 0 and the whole path is
        // kept.
        std::string name = path.substr(path.rfind('/') + 1);
        templates.Register(path, [name](engine::SceneObject& parent) {
            // A cut with no layout still gets a working tree: zero-sized boxes and no parts, so
            // the popup reaches its finished state after the starting wait alone.
            const CutLayout* found = CutLayouts::Current().cuts.Find(name);
            return BuildIntroductionCut(name, found ? *found : CutLayout{}, parent);
        });
    }
}

}  // namespace Zavel::Scenes::Common::Introduction
