/*
 * Works out the path of a card's voice sheet. The enum form turns the type into its name and calls
 * the text form, which compares the card with the saved default to choose the folder.
 */
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"

#include "Common/SavePrefs/SavePrefs.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

std::string CharaCardIdLoader::GetVoiceCueSheetName(
    const std::string& charaCardId, Network::Http::Protocol::Data::CharaCardVoiceType type,
    const std::string& filePrefix) {
    return GetVoiceCueSheetName(charaCardId, std::string(Json::EnumToName(type).value_or("")),
                                filePrefix);
}

std::string CharaCardIdLoader::GetVoiceCueSheetName(const std::string& charaCardId,
                                                    const std::string& voiceType,
                                                    const std::string& filePrefix) {
    // Read on every call: the default card can change while the game runs.
    const auto defaultCard =
        SavePrefs::SavePrefs::Get<std::string>(SavePrefs::SaveKey::DefaultCharaCardId);
    // Without a saved default no card matches, and the value is tested before it is read. Card
    // "c1", prefix "p_" and type "t" give "c1/Sounds/Voice/p_t_c1" as the default, otherwise
    // "c1/Sounds/Voice/AddDownload/p_t_c1".
    const char* format = defaultCard && *defaultCard == charaCardId
                             ? "{0}/Sounds/Voice/{1}{2}_{0}"
                             : "{0}/Sounds/Voice/AddDownload/{1}{2}_{0}";
    return Card(format, charaCardId, filePrefix, voiceType);
}

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
