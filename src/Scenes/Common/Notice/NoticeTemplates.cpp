/*
 * Registers two builders under their template paths; the registry runs them when a template is
 * wanted. The manager's builder makes a canvas with the manager component on it, while BuildBanner
 * assembles the banner's picture, icon, text and clip player and then hands them to UINotice,
 * which does the showing.
 */
#include "Scenes/Common/Notice/NoticeTemplates.h"

#include <string>

#include "Common/Scene/OverlayCanvas.h"
#include "Common/Scene/OverlayClips.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Common/Notice/UINotice.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Notice {

namespace {
using Zavel::Common::Scene::OverlayCanvas;

constexpr engine::Vec2 kBannerSize{600, 110};
// UINotice plays these clips by name, so the spelling must match there. The Large pair is the one
// it picks when asked to allow for the top safe-area inset.
constexpr const char* kClips[] = {"SlideIn", "SlideInLarge", "SlideOut", "SlideOutLarge"};

engine::SceneObject* BuildBanner(engine::SceneObject& parent) {
    engine::SceneObject* root = engine::SceneObject::Create("Notice", &parent);
    auto& rect = engine::RectTransform::Of(*root);
    // Hangs from the top edge; the slide clips move it in and out of view.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(kBannerSize);
    // With the pivot on the top edge, the 110-high banner starts 140 above the parent's top, so
    // its lower edge is still 30 above it and out of view.
    rect.SetAnchoredPosition({0, 140});
    // Untinted: the background and the icon are the content's pictures, set as a notice opens.
    root->AddComponent<engine::Image>();
    engine::Image* icon =
        OverlayCanvas::Box("Icon", root, {-240, 0}, {72, 72}, engine::Color::White());
    // Taps on the icon must reach the root's image, since the click handler sits on the root.
    icon->SetRaycastTarget(false);
    auto* text = OverlayCanvas::Label<Zavel::Common::UIComponents::UIText::UIText>(
        "Message", root, {45, 0}, {470, 96}, 24, engine::Color::White());
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    for (const char* name : kClips) {
        if (engine::ClipPtr clip = Zavel::Common::Scene::OverlayClips::Get(name)) {
            player->AddClip(name, clip);
        }
    }
    // Added after the root's image, which UINotice looks up on its own object in OnCreate.
    auto* banner = root->AddComponent<UINotice>();
    banner->textMessage = text;
    banner->animationPlayer = player;
    banner->imageIcon = icon;
    return root;
}
}  // namespace

void RegisterNoticeTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(NoticeManagerTemplatePath), [](engine::SceneObject& parent) {
        engine::SceneObject* root =
            OverlayCanvas::Create("NoticeManager", &parent, OverlayCanvas::SortOrder::Notice, true);
        root->AddComponent<NoticeManager>();
        return root;
    });
    templates.Register(std::string(NoticeManager::NoticeTemplate), BuildBanner);
}

}  // namespace Zavel::Scenes::Common::Notice
