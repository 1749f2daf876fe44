#include "Scenes/Gacha/GachaTemplates.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Gacha/Performance/GachaResultPerformance.h"
#include "Scenes/Gacha/Result/UIGachaDrawResult.h"
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kCharaColor{0.93f, 0.45f, 0.55f, 1};
constexpr engine::Color kSceneColor{0.35f, 0.6f, 0.9f, 1};
constexpr engine::Color kBackdrop{0.98f, 0.93f, 0.82f, 1};
constexpr engine::Color kBanner{0.95f, 0.75f, 0.3f, 1};

engine::SceneObject* buildSelection(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "GachaSelectionDialog", {0, 0}, {600, 700});
    auto* popup = root.AddComponent<UI::GachaSelectionPopup>();
    Parts::Panel(root, "Frame", {0, 0}, {600, 700}, Parts::FrameColor);
    popup->headerText = Parts::Text(root, "HeaderText", {0, 300}, {560, 60}, 30);
    popup->templateBannerButton =
        Parts::Button(root, "TemplateBanner", {0, 120}, {180, 200}, kBanner, "");
    popup->charaGachaButton =
        Parts::Button(root, "CharaGachaButton", {-140, -120}, {240, 100}, kCharaColor, "キャラ");
    popup->sceneGachaButton =
        Parts::Button(root, "SceneGachaButton", {140, -120}, {240, 100}, kSceneColor, "シーン");
    popup->closeButton =
        Parts::Button(root, "CloseButton", {0, -280}, {220, 80}, Parts::CancelColor, "閉じる");
    return &root;
}

engine::SceneObject* buildMain(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("GachaMain", parent);
    auto* view = root->AddComponent<UI::UIGachaMainView>();
    Parts::Panel(*root, "Background", {0, -40}, {640, 900}, kBackdrop);
    Parts::Panel(*root, "Banner", {0, 180}, {420, 260}, kBanner);
    view->gachaNameText = Parts::Text(*root, "GachaNameText", {0, 180}, {400, 60}, 30);
    view->ownItemText = Parts::Text(*root, "OwnItemText", {0, 360}, {300, 40}, 24);
    view->leftArrowButton =
        Parts::Button(*root, "LeftArrow", {-260, 180}, {80, 120}, Parts::CancelColor, "<");
    view->rightArrowButton =
        Parts::Button(*root, "RightArrow", {260, 180}, {80, 120}, Parts::CancelColor, ">");
    view->singleButton =
        Parts::Button(*root, "SingleButton", {-150, -120}, {260, 110}, Parts::OkColor, "1回");
    view->singlePriceText =
        Parts::Text(view->singleButton->Owner(), "PriceText", {0, -30}, {240, 36}, 22);
    view->multiButton =
        Parts::Button(*root, "MultiButton", {150, -120}, {260, 110}, Parts::OkColor, "10回");
    view->multiPriceText =
        Parts::Text(view->multiButton->Owner(), "PriceText", {0, -30}, {240, 36}, 22);
    view->ticketButton =
        Parts::Button(*root, "TicketButton", {0, -250}, {260, 90}, kSceneColor, "チケット");
    view->ticketPriceText =
        Parts::Text(view->ticketButton->Owner(), "PriceText", {0, -25}, {240, 32}, 20);
    view->switchButton =
        Parts::Button(*root, "SwitchButton", {150, -420}, {240, 80}, kSceneColor, "切り替え");
    view->backButton =
        Parts::Button(*root, "BackButton", {-150, -420}, {240, 80}, Parts::CancelColor, "戻る");
    return root;
}

engine::SceneObject* buildResult(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("GachaCharaResult", parent);
    auto* result = root->AddComponent<Result::UIGachaDrawResult>();
    Parts::Panel(*root, "Background", {0, -40}, {640, 900}, kBackdrop);
    constexpr int kRows = 10;
    for (int i = 0; i < kRows; ++i) {
        const engine::Vec2 at{(i % 2) * 300.0f - 150, 300.0f - static_cast<float>(i / 2) * 90};
        Parts::Panel(*root, "CardPlate", at, {280, 80}, kCharaColor);
        result->cardTexts.push_back(Parts::Text(*root, "CardName", at, {260, 60}, 24));
    }
    result->backButton =
        Parts::Button(*root, "BackButton", {-150, -300}, {260, 90}, Parts::CancelColor, "戻る");
    result->moveButton =
        Parts::Button(*root, "MoveButton", {150, -300}, {260, 90}, kSceneColor, "チケットガチャへ");
    return root;
}

// The draw's performance; its sequences come with the card kind's own component.
template <class P>
engine::SceneObject* buildPerformance(engine::SceneObject& parent, const char* name,
                                      engine::Color color) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild(name, parent);
    auto* performance = root->AddComponent<P>();
    Parts::Panel(*root, "Background", {0, -40}, {640, 900}, color);
    performance->skipButton =
        Parts::Button(*root, "SkipButton", {220, 420}, {160, 70}, Parts::CancelColor, "スキップ");
    return root;
}

}  // namespace

void RegisterGachaTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSelectionDialog),
                       buildSelection);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain),
                       buildMain);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaResult),
                       buildResult);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneResult),
                       buildResult);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime),
                       [](engine::SceneObject& parent) {
                           return buildPerformance<Performance::GachaResultPerformance>(
                               parent, "GachaCharaAnime", kCharaColor);
                       });
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime),
                       [](engine::SceneObject& parent) {
                           return buildPerformance<Performance::GachaResultPerformance>(
                               parent, "GachaSceneAnime", kSceneColor);
                       });
}

}  // namespace Zavel::Scenes::Gacha
