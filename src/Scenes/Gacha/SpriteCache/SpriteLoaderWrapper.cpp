/*
 * Finds the asset path for a kind and id and hands it to the chrome loader, giving the answer back
 * together with the kind and id it was asked for. Item icons are resolved first, through their
 * item type; cards, blocks, names and frames go through a second switch. Frame ids arrive as text
 * and are parsed back into a grade or rarity. If no path results, the answer is a null sprite and
 * no load is started.
 */
#include "Scenes/Gacha/SpriteCache/SpriteLoaderWrapper.h"

#include <charconv>
#include <optional>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/Common/ChromeLoads.h"

namespace Zavel::Scenes::Gacha::SpriteCache {

namespace {

namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
namespace FrameLoader = Zavel::Common::Resource::AssetBundle::Loader::Loader;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;

// The whole text must be a number: "4" gives 4, while "4a" stops at the letter and gives none, as
// do empty text and a value too large for int.
std::optional<int> rarityOf(const std::string& id) {
    int rarity = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), rarity);
    return error == std::errc{} && end == id.data() + id.size() ? std::optional(rarity)
                                                                : std::nullopt;
}

// The icon kinds loaded by item type.
std::optional<ItemType> iconItemType(TargetSprite target) {
    // A kind left to the default is looked up among the cards, blocks, names and frames instead,
    // so a new icon kind must be listed here to get an icon path.
    switch (target) {
        case TargetSprite::CharaMedal:
            return ItemType::chara_skill_exp;
        case TargetSprite::Wildcard:
            return ItemType::scene_skill_exp;
        case TargetSprite::Coin:
            return ItemType::coin;
        case TargetSprite::Gem:
            return ItemType::gem;
        case TargetSprite::GachaTicket:
            return ItemType::gacha_ticket;
        case TargetSprite::ProfileIcon:
            return ItemType::profile_icon;
        default:
            return std::nullopt;
    }
}

// The asset path of a picture; none for an id its kind cannot read.
std::optional<std::string> spritePathOf(TargetSprite target, const std::string& id) {
    if (const auto itemType = iconItemType(target)) {
        return IdLoader::ItemIdLoader::GetIconPath(*itemType, id);
    }
    using Chara = IdLoader::CharaCardIdLoader;
    using Scene = IdLoader::SceneCardIdLoader;
    using CharaFrame = FrameLoader::CharaCardFrameLoader;
    using SceneFrame = FrameLoader::SceneCardFrameLoader;
    switch (target) {
        case TargetSprite::CharaCardS:
            return Chara::GetCardSmallName(id);
        case TargetSprite::CharaCardM:
            return Chara::GetCardMediumName(id);
        case TargetSprite::CharaCardL:
            return Chara::GetCardLargeName(id);
        case TargetSprite::CharaBlock:
            return Chara::GetBlockBaseName(id);
        case TargetSprite::CharaName:
            return Chara::GetNameImagePath(id);
        case TargetSprite::SceneCard:
            return Scene::GetCardLargeName(id);
        case TargetSprite::SceneCardM:
            return Scene::GetCardMeidumName(id);
        case TargetSprite::CharaCardFrame:
            // The id is the grade's enum name, as the sprite manager's chara frame methods write
            // it.
            if (const auto grade =
                    Zavel::Common::Json::EnumFromName<FrameLoader::CharaCardFrameGrade>(id)) {
                return CharaFrame::GetCharaCardFrameName(CharaFrame::FrameType::MaxSize, *grade);
            }
            return std::nullopt;
        case TargetSprite::SceneCardFrameS:
        case TargetSprite::SceneCardFrameL:
            // Both scene frame kinds read the id the same way; the kind only decides the frame
            // type.
            if (const auto rarity = rarityOf(id)) {
                return SceneFrame::GetFrameSpriteName(
                    target == TargetSprite::SceneCardFrameS
                        ? SceneFrame::FrameType::GachaResultListElement
                        : SceneFrame::FrameType::MaxSize,
                    *rarity);
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SpriteLoaderWrapper::LoadSprite(TargetSprite target, const std::string& id,
                                     Zavel::Common::Utility::LoadChecker* checker,
                                     OnComplete onComplete) const {
    // Keeps its own copies of kind and id, since the loader may answer after LoadSprite has
    // returned, and adds them to an answer that carries only the sprite.
    auto answer = [target, id, onComplete = std::move(onComplete)](SpritePtr sprite) {
        onComplete(target, id, sprite);
    };
    if (const auto path = spritePathOf(target, id)) {
        Zavel::Scenes::Common::ChromeLoads::Current().Sprite(*path, checker, std::move(answer));
    } else {
        // Runs before LoadSprite returns, so the caller must be ready for the answer by then; the
        // checker is not used on this path.
        answer(nullptr);
    }
}

}  // namespace Zavel::Scenes::Gacha::SpriteCache
