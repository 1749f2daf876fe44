/*
 * Builds the board from the server's answer and keeps its views in step with the records.
 * LoadResources fetches templates and sprites, which must be in place before Initialize sets the
 * masses, sizes the scroll to them and then joins them with lines. Views are looked up by id and
 * draw from the caller's records, so a change means writing the record first and redrawing the
 * view after. Each mass gets one callback that glides the scroll and one that opens its popup;
 * OnUpdate closes the popup once the scroll moves. StartAnimation plays the pending changes and
 * reports them to the server.
 */
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaStageMain.h"

#include <cmath>
#include <utility>

#include "Common/Extensions/SceneObjectExtensions.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaFinishMassAnimationRequest.h"
#include "Common/Network/Http/Protocol/StagecharaNoDataResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StagecharaStage/DataPack/StagecharaMassMissionDetailData.h"
#include "Scenes/StagecharaStage/UIComponent/UIMass/UIStagecharaBaseMass.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaLine.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaMassPopup.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaScroll.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StagecharaStage::UIComponent {
namespace {

namespace Http = Zavel::Common::Network::Http;
namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
using Common::Dialog::AssetBundleItem;
using Common::Dialog::AssetPath;
using DataPack::AnimationType;
using Zavel::Common::Network::Http::Protocol::Data::MassStateType;

// Null for a missing child as well as for a child without an image; SetSprite accepts that null.
engine::Image* ImageOf(engine::SceneObject& root, const char* path) {
    engine::SceneObject* found = root.Find(path);
    return found ? found->GetComponent<engine::Image>() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// A sprite that did not load leaves the image as the template has it, rather than blanking it.
void SetSprite(engine::Image* image, const engine::SpritePtr& sprite) {
    if (image && sprite) {
        image->SetSprite(sprite);
    }
}

// The child of `parent` named exactly `name`; the layout names its places by the server's ids.
engine::SceneObject* PlaceOf(const engine::Ref<engine::SceneObject>& parent,
                             const std::string& name) {
    if (!parent) {
        return nullptr;
    }
    // Looks at direct children only and compares the whole name, so "1" does not match "10". If
    // two places share a name, the first wins.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (parent->Child(i)->Name() == name) {
            return parent->Child(i);
        }
    }
    return nullptr;
}

}  // namespace

// Paths are relative to this object. A part the layout lacks stays null, and the code that uses it
// skips its work, so a layout without a scroll area still shows its all-clear parts.
void UIStagecharaStageMain::findParts() {
    engine::SceneObject& root = Owner();
    scrollArea = root.Find("Viewport/ScrollArea");
    objectMass = root.Find("Viewport/ScrollArea/ObjectMass");
    objectLine = root.Find("Viewport/ScrollArea/ObjectLine");
    objectMissionDetailArea = root.Find("Viewport/ScrollArea/ObjectMissionDetailArea");
    objectAllClear = root.Find("ObjectAllClear");
    objectAllCleared = root.Find("ObjectAllCleared");
    if (scrollArea) {
        scroll = scrollArea->GetComponent<UIStagecharaScroll>();
    }
}

// Starts every load the board needs up front; each result lands in its own field as it arrives.
// The popup's template is not among them and is loaded when a mission is shown.
void UIStagecharaStageMain::LoadResources(Zavel::Common::Utility::LoadChecker* checker,
                                          const Response& answer) {
    engine::Ref<UIStagecharaStageMain> self(this);
    auto& loads = Common::ChromeLoads::Current();
    // Makes a load callback that stores the asset in the given field. The handle is checked on
    // arrival, because the view may be destroyed while the load is still running.
    const auto into =
        [self](std::shared_ptr<engine::ObjectTemplateAsset> UIStagecharaStageMain::*field) {
            return [self, field](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                if (self) {
                    self.Get()->*field = std::move(asset);
                }
            };
        };
    loads.Template(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaStageMap__UITemplates__Border01),
        checker, into(&UIStagecharaStageMain::templateLine1));
    loads.Template(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaStageMap__UITemplates__Border02),
        checker, into(&UIStagecharaStageMain::templateLine2));
    loads.Template(AssetPath(AssetBundleItem::Scenes__StageChara__CharaStageMap__UITemplates__Mass),
                   checker, into(&UIStagecharaStageMain::templateMass));
    const auto sprite = [self](engine::SpritePtr UIStagecharaStageMain::*field) {
        return [self, field](std::shared_ptr<const engine::Sprite> loaded) {
            if (self) {
                self.Get()->*field = std::move(loaded);
            }
        };
    };
    IdLoader::CharaCardIdLoader::LoadCardLarge(answer.charaCardId, checker,
                                               sprite(&UIStagecharaStageMain::spriteCharaBg));
    IdLoader::CharaCardIdLoader::LoadCardMedium(answer.charaCardId, checker,
                                                sprite(&UIStagecharaStageMain::spriteCharaCenter));
    // The reward icon is used by updateAllClearUI, which Initialize calls once, so it too must
    // have arrived by then.
    IdLoader::ItemIdLoader::LoadIcon(answer.rewardAllClearItemType, answer.rewardAllClearItemId,
                                     checker,
                                     sprite(&UIStagecharaStageMain::spriteClearRewardItem));
}

// Keeps pointers to `answer` and `board`, not copies: both must outlive this view, and the mass
// records must not move in memory, since views and popups point at them. The order matters too:
// parts first, then masses, then the scroll that needs their extent, then the lines that need
// their positions.
void UIStagecharaStageMain::Initialize(const Response& answer,
                                       DataPack::StagecharaBoardRecords& board) {
    findParts();
    response = &answer;
    records = &board;
    engine::SceneObject& root = Owner();
    SetSprite(ImageOf(root, "ImageCharaBg"), spriteCharaBg);
    SetSprite(ImageOf(root, "Viewport/ScrollArea/ImageCharaCenter"), spriteCharaCenter);
    updateAllClearUI(answer);
    // The farthest distance from the origin on each axis, whatever the side: masses at x = -300
    // and x = 200 give 300. Masses that are not drawn do not widen the board.
    float maxX = 0;
    float maxY = 0;
    if (templateMass) {
        // The loop takes references because each view is tied to the board's own record; a copy
        // would miss later state changes.
        for (auto& mass : board.masses) {
            engine::SceneObject* place = PlaceOf(objectMass, mass.massId);
            if (!place) {
                StageMap::ReportOnce("the board layout has no place for the mass " + mass.massId);
                continue;
            }
            engine::SceneObject* made = makeMass(mass);
            if (!made) {
                continue;
            }
            // This entry is what makeLine, StartAnimation and the popup's callback search by id; a
            // mass left out of it is treated as not shown.
            dictMassUi[mass.massId] = made;
            made->SetParent(place, false);
            const engine::Vec3 at = place->GetTransform().LocalPosition();
            maxX = std::max(maxX, std::fabs(at.x));
            maxY = std::max(maxY, std::fabs(at.y));
        }
    }
    if (scroll) {
        scroll->Initialize(maxX, maxY);
        if (auto* touch = root.Find("Viewport")) {
            if (auto* area = touch->GetComponent<Zavel::Common::UIComponents::UITouchArea>()) {
                // The touch area gets its own handle to the scroll, so a drag arriving after the
                // scroll is destroyed does nothing.
                engine::Ref<UIStagecharaScroll> dragged = scroll;
                area->SetDragAction([dragged](const auto& input) {
                    if (dragged) {
                        dragged->Drag(input.Delta);
                    }
                });
            }
        }
    }
    for (const auto& line : board.lines) {
        // An inactive line gets no object and no entry in `dictLineUi`, so redrawLinesOf passes
        // over it later.
        if (!line.isActive) {
            continue;
        }
        engine::SceneObject* place = PlaceOf(objectLine, line.lineId);
        if (!place) {
            StageMap::ReportOnce("the board layout has no place for the line " + line.lineId);
            continue;
        }
        if (engine::SceneObject* made = makeLine(line, *place)) {
            dictLineUi[line.lineId] = made;
        }
    }
}

void UIStagecharaStageMain::updateAllClearUI(const Response& answer) {
    // Reaching the total counts as cleared, and so does 0 of 0. With 12 of 25 the progress part is
    // shown and gets the reward icon and the two numbers; once cleared, that part is hidden and
    // need not be filled.
    const bool cleared = answer.clearMassQty >= answer.maxMassQty;
    Show(objectAllClear, !cleared);
    Show(objectAllCleared, cleared);
    if (cleared || !objectAllClear) {
        return;
    }
    SetSprite(ImageOf(*objectAllClear, "ImageAllClearRewardItem"), spriteClearRewardItem);
    if (engine::SceneObject* text = objectAllClear->Find("TextAllClearMassQty")) {
        if (auto* ui = text->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()) {
            ui->SetTextFromMessageMasterIdFormat("G_Cstage_Progress_0001", answer.clearMassQty,
                                                 answer.maxMassQty);
        }
    }
}

// Makes the object for one mass and wires its callbacks, without placing or registering it;
// Initialize does both. Null means the mass is skipped, and nothing is left behind in the scene.
engine::SceneObject* UIStagecharaStageMain::makeMass(MassResVo& mass) {
    engine::SceneObject* made = Common::InstantiateTemplate(templateMass);
    if (!made) {
        return nullptr;
    }
    UIMass::UIStagecharaBaseMass* view = UIMass::GetUIBaseMass(mass, *made);
    if (!view) {
        // A kind the board cannot draw is left out.
        engine::SceneObject::Destroy(made);
        return nullptr;
    }
    engine::Ref<UIStagecharaScroll> glide = scroll;
    engine::Ref<UIStagecharaStageMain> self(this);
    // `response` must already be set here, which is why Initialize stores it before the loop.
    view->Initialize(
        response->charaCardId, response->cardNameMsgId, mass,
        [glide](float x, float y, std::function<void()> then) {
            // `then` is handed on to the glide and runs when it ends. If the scroll is gone,
            // `then` is dropped along with the glide.
            if (glide) {
                glide->ToScroll(x, y, std::move(then));
            }
        },
        [self](const DataPack::StagecharaMassMissionDetailData& detail) {
            if (self) {
                self->onShowMissionDetail(detail);
            }
        });
    return made;
}

UIStagecharaStageMain::MassResVo* UIStagecharaStageMain::findMass(const std::string& massId) const {
    return records ? records->FindMass(massId) : nullptr;
}

// Needs both masses drawn and both records known; otherwise it reports the line and returns null,
// and the line gets no entry.
engine::SceneObject* UIStagecharaStageMain::makeLine(const DataPack::LineResVo& line,
                                                     engine::SceneObject& place) {
    const auto mass1 = dictMassUi.find(line.massId1);
    const auto mass2 = dictMassUi.find(line.massId2);
    MassResVo* record1 = findMass(line.massId1);
    MassResVo* record2 = findMass(line.massId2);
    if (mass1 == dictMassUi.end() || mass2 == dictMassUi.end() || !mass1->second ||
        !mass2->second || !record1 || !record2) {
        StageMap::ReportOnce("the line " + line.lineId + " joins a mass the board does not show");
        return nullptr;
    }
    // World positions are compared because each mass sits under its own place, where local
    // positions would not share an origin.
    const engine::Vec3 a = mass1->second->GetTransform().Position();
    const engine::Vec3 b = mass2->second->GetTransform().Position();
    // Falling from upper left to lower right takes the first look; every other line the second.
    const bool falling = (a.x > b.x && a.y < b.y) || (a.x < b.x && a.y > b.y);
    engine::SceneObject* made =
        Common::InstantiateTemplate(falling ? templateLine1 : templateLine2);
    auto* view = made ? made->GetComponent<UIStagecharaLine>() : nullptr;
    if (!view) {
        engine::SceneObject::Destroy(made);
        return nullptr;
    }
    // The parent comes first: the line's Initialize reads the place's size from it and would
    // otherwise lay all dots on one point.
    made->SetParent(&place, false);
    view->Initialize(*record1, *record2);
    return made;
}

// Loads the popup's template and shows the popup when it arrives. `detail` is copied into the
// callback because the caller's reference may have ended by then, and the view and its popup area
// are checked again for the same reason.
void UIStagecharaStageMain::onShowMissionDetail(
    const DataPack::StagecharaMassMissionDetailData& detail) {
    engine::Ref<UIStagecharaStageMain> self(this);
    Common::ChromeLoads::Current().Template(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaStageMap__UITemplates__Popup), nullptr,
        [self, detail](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            if (!self || !self->objectMissionDetailArea) {
                return;
            }
            // Closing on arrival rather than on the tap keeps a single popup: with two quick taps,
            // the second template to arrive replaces the popup of the first.
            self->closePopup();
            engine::SceneObject* made = Common::InstantiateTemplate(asset);
            auto* popup = made ? made->GetComponent<UIStagecharaMassPopup>() : nullptr;
            if (!popup) {
                engine::SceneObject::Destroy(made);
                return;
            }
            // The callback keeps the id and looks up record and view anew, since the purchase may
            // be answered long after the popup has closed.
            const std::string massId = detail.MassResVo->massId;
            popup->Show(detail, [self, massId] {
                if (!self) {
                    return;
                }
                MassResVo* mass = self->findMass(massId);
                const auto view = self->dictMassUi.find(massId);
                if (!mass || view == self->dictMassUi.end() || !view->second) {
                    return;
                }
                // The record is marked before the redraw, which reads it. Popups opened later from
                // this record then hide their easy button.
                mass->isEasy = true;
                if (auto* base = UIMass::GetUIBaseMass(*mass, *view->second)) {
                    base->UpdateUI(*mass);
                }
            });
            made->SetParent(self->objectMissionDetailArea.Get(), false);
        });
}

void UIStagecharaStageMain::closePopup() {
    if (objectMissionDetailArea) {
        Zavel::Common::Extensions::DestroyChildren(*objectMissionDetailArea);
    }
}

// Compares the scroll's position with the one seen a frame earlier. Drags and glides both count as
// movement, so a popup does not stay open over a board that has moved.
void UIStagecharaStageMain::OnUpdate() {
    if (!scroll) {
        return;
    }
    const engine::Vec2 at = scroll->getPosition();
    if (scroll->IsScroll(at.x, at.y)) {
        closePopup();
    }
}

// Brings the lines of one mass up to date after its state has changed. A mass without lines has no
// entry in the index and needs nothing.
void UIStagecharaStageMain::redrawLinesOf(const std::string& massId,
                                          const DataPack::LineIndex& lineIndex) {
    const auto lines = lineIndex.find(massId);
    if (lines == lineIndex.end()) {
        return;
    }
    for (const DataPack::LineResVo* line : lines->second) {
        const auto view = dictLineUi.find(line->lineId);
        // Both ends are read again, because a line's look depends on the state of both masses and
        // not just on the one that changed.
        MassResVo* record1 = findMass(line->massId1);
        MassResVo* record2 = findMass(line->massId2);
        if (!line->isActive || view == dictLineUi.end() || !view->second || !record1 || !record2) {
            continue;
        }
        if (auto* ui = view->second->GetComponent<UIStagecharaLine>()) {
            ui->UpdateUi(*record1, *record2);
        }
    }
}

// Plays the open and clear packs on their masses and then tells the server which masses were
// handled. Without packs it sends nothing. `lineIndex` is held by reference in the clear callbacks
// and must outlive them.
void UIStagecharaStageMain::StartAnimation(
    const Response& answer, const std::vector<DataPack::StagecharaAnimationPack>& packs,
    const DataPack::LineIndex& lineIndex) {
    if (packs.empty()) {
        return;
    }
    std::vector<std::string> massIds;
    for (const auto& pack : packs) {
        // Line packs play nothing of their own here; lines are redrawn when a mass at one of their
        // ends is cleared.
        if (pack.animationType == AnimationType::lineActive) {
            continue;
        }
        MassResVo* mass = findMass(pack.massOrLineId);
        const auto view = dictMassUi.find(pack.massOrLineId);
        UIMass::UIStagecharaBaseMass* base = mass && view != dictMassUi.end() && view->second
                                                 ? UIMass::GetUIBaseMass(*mass, *view->second)
                                                 : nullptr;
        if (base && pack.animationType == AnimationType::massOpen) {
            base->AnimationOpen(*mass, [mass](const UIMass::UIStagecharaBaseMass::Redraw& redraw) {
                // The state is written first because `redraw` draws from the record; the other way
                // round, the mass would keep its old face.
                mass->stateType = MassStateType::open;
                redraw(*mass);
            });
        } else if (base) {
            const std::string massId = pack.massOrLineId;
            base->AnimationClear(*mass, [this, mass, massId, &lineIndex](
                                            const UIMass::UIStagecharaBaseMass::Redraw& redraw) {
                mass->stateType = MassStateType::clear;
                redraw(*mass);
                // Comes after the new state is in the record, since UpdateUi decides the line's
                // look from it.
                redrawLinesOf(massId, lineIndex);
            });
        }
        // The id is added even when the mass has no view, so the server also hears of masses the
        // board could not draw. A mass with two packs is listed twice.
        massIds.push_back(pack.massOrLineId);
    }
    // Sent right after the animations are started, without waiting for their callbacks. Nothing on
    // the board depends on the answer, so its handler is empty.
    Http::HttpManager::SendRequest<Http::Protocol::StagecharaFinishMassAnimationRequest,
                                   Http::Protocol::StagecharaNoDataResponse>(
        Http::Protocol::StagecharaFinishMassAnimationRequest(answer.charaCardId,
                                                             std::move(massIds)),
        [](const Http::Protocol::StagecharaNoDataResponse&) {});
}

// Null when the record is unknown, the mass was never drawn or its object has been destroyed.
UIMass::UIStagecharaBaseMass* UIStagecharaStageMain::MassView(const std::string& massId) const {
    MassResVo* mass = findMass(massId);
    const auto view = dictMassUi.find(massId);
    return mass && view != dictMassUi.end() && view->second
               ? UIMass::GetUIBaseMass(*mass, *view->second)
               : nullptr;
}

UIStagecharaLine* UIStagecharaStageMain::LineView(const std::string& lineId) const {
    const auto view = dictLineUi.find(lineId);
    return view != dictLineUi.end() && view->second ? view->second->GetComponent<UIStagecharaLine>()
                                                    : nullptr;
}

UIStagecharaScroll* UIStagecharaStageMain::Scroll() const {
    return scroll.Get();
}

UIStagecharaMassPopup* UIStagecharaStageMain::Popup() const {
    if (!objectMissionDetailArea) {
        return nullptr;
    }
    for (std::size_t i = 0; i < objectMissionDetailArea->ChildCount(); ++i) {
        engine::SceneObject* child = objectMissionDetailArea->Child(i);
        // A closed popup can remain among the children for a while after its destruction is
        // requested; skipping it finds the one that replaced it.
        if (!child->IsDestroyRequested()) {
            return child->GetComponent<UIStagecharaMassPopup>();
        }
    }
    return nullptr;
}

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
