#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/Game/GameSound.h"
#include "engine/storage/files.h"
#include "tests/framework/SoundFixture.h"

namespace Zavel::Scenes::Game {

// A card's in-play voice sheet, for a card that is not the player's default one.
inline std::string CardVoiceSheetName(const std::string& cardId) {
    return Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::
        GetVoiceCueSheetName(cardId, "game", "zvl_vo_");
}

// The cards' own skill-effect and in-play voice sheets as the build's tone generator wrote them
// for the content server, offered as downloads.
inline void OfferCardSoundSheets(framework_test::FakeCueSheetSource& sheets,
                                 const std::vector<std::string>& cardIds) {
    const std::filesystem::path root = ZAVEL_DOWNLOAD_SHEETS_DIR;
    for (const std::string& id : cardIds) {
        for (const std::string& name :
             {GameSound::GetSkillSESheetName(id), CardVoiceSheetName(id)}) {
            auto bytes = engine::ReadAllBytes(root / (name + ".sheet"));
            ASSERT_TRUE(bytes.has_value()) << "the content tools wrote " << name;
            sheets.downloaded[name] = std::move(*bytes);
        }
    }
}

}  // namespace Zavel::Scenes::Game
