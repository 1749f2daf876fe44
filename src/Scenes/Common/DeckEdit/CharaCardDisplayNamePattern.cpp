#include "Scenes/Common/DeckEdit/CharaCardDisplayNamePattern.h"

#include "Common/Master/MasterManager.h"

namespace Zavel::Scenes::Common::DeckEdit {

CharaCardDisplayNamePattern CharaCardDisplayNamePattern::From(
    const Zavel::Common::Network::Http::Protocol::Data::CharaCardNameData& name) {
    // A record without a part of the name names no text.
    const auto text = [](const std::string& id) {
        return id.empty()
                   ? std::string()
                   : Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    };
    return {text(name.charaNameMsgId), text(name.cardVersionMsgId), text(name.cardNameMsgId)};
}

}  // namespace Zavel::Scenes::Common::DeckEdit
