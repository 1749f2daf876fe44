/*
 * Builds the matching screen's canvas in code and registers it under the asset path that
 * MultiMatchingScene::LoadResources asks for; the two paths must stay the same.
 */
#include "Scenes/MultiMatching/MultiMatchingTemplate.h"

#include <string>

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"

namespace Zavel::Scenes::MultiMatching {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

engine::SceneObject* BuildMainCanvas(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "MultiMatchingMain", {0, 0}, {640, 1136});
    Parts::Panel(root, "Backdrop", {0, 0}, {600, 700}, {0.85f, 0.92f, 0.98f, 1});
    Parts::Text(root, "Heading", {0, 260}, {560, 80}, 40)->SetText("マッチング中");
    // Rows are 100 apart, at y 120, 20, -80 and -180. The scene finds the texts by these names,
    // and they start empty until a member list arrives.
    for (int i = 0; i < MatchingMemberTexts; ++i) {
        const std::string name = "Member_" + std::to_string(i + 1);
        Parts::Text(root, name.c_str(), {0, 120.0f - 100.0f * i}, {520, 70}, 32)->SetText("");
    }
    return &root;
}

}  // namespace

void RegisterMultiMatchingTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Scenes::Common::Dialog::AssetPath(Scenes::Common::Dialog::AssetBundleItem::
                                              Scenes__MultiMatching__UITemplates__MainCanvas),
        BuildMainCanvas);
}

}  // namespace Zavel::Scenes::MultiMatching
