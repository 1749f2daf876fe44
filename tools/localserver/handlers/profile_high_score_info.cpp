// "profile/highScore/info": the play and deck of the caller's best score, for the play result
// details; empty records before the first finished play.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/play_records.h"

namespace localserver {
namespace {

void ProfileHighScoreInfo(Call& call) {
    const Json::JsonObject record = ReadPlayRecord(*call.player, call.now);
    const Json::JsonObject* play = ObjectAt(record, "highScorePlay");
    const Json::JsonObject* deck = ObjectAt(record, "highScoreDeck");
    Put(call.response, "highScoreDeckData",
        deck != nullptr && !deck->members.empty() ? Object(*deck) : Null());
    Put(call.response, "highScorePlayData", play != nullptr ? Object(*play) : Null());
}

const RegisterHandler profileHighScoreInfoHandler("profile/highScore/info", Session::Needed,
                                                  &ProfileHighScoreInfo);

}  // namespace
}  // namespace localserver
