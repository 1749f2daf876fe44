/*
 * Gives tests a fixtures folder whose notices they choose, and reads the notices back out of a
 * server's answer. NoticeJson writes one notice as text; FixturesWithNotices parses such texts in
 * the order given and puts them into area_map.json of a fresh copy. The folder it returns is what
 * a server is to be started on, and NoticeIds then reduces an answered list to ids that a test can
 * compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {

// One authored notice of area_map.json's `information`, as JSON text.
inline std::string NoticeJson(const std::string& id, bool isPopup,
                              const std::string& publishDt = "2023-11-01T03:00:00.000Z",
                              const std::string& bannerImgId = "", int bannerOrderNum = 0) {
    // The arguments go in unescaped, so an id or date holding a quote or backslash breaks the
    // JSON. `content` is itself JSON inside a string, hence its escaped quotes.
    return R"({"informationId":")" + id + R"(","title":"お知らせ )" + id +
           R"(","content":"{\"content\": [{\"type\": \"Text\", \"data\": \"本文 )" + id +
           R"(\"}]}","bannerImgId":")" + bannerImgId + R"(","bannerOrderNum":)" +
           std::to_string(bannerOrderNum) + R"(,"isPopup":)" + (isPopup ? "true" : "false") +
           R"(,"publishDt":")" + publishDt + R"(","isNew":true})";
}

// The ids of a list of notices in an answer, each checked to come whole.
inline std::vector<std::string> NoticeIds(const Json::JsonArray* list) {
    std::vector<std::string> ids;
    for (const Json::JsonValue& value : ItemsOf(list)) {
        const Json::JsonObject& notice = *value.As<Json::JsonObject>();
        EXPECT_FALSE(TextAt(notice, "content").value_or("").empty()) << "the notice whole";
        // A missing id becomes "?", so the list keeps its length and order.
        ids.push_back(TextAt(notice, "informationId").value_or("?"));
    }
    return ids;
}

// A copy of the project's fixtures in `folder` (made afresh) whose notices are `notices`.
inline std::filesystem::path FixturesWithNotices(const std::filesystem::path& folder,
                                                 const std::vector<std::string>& notices) {
    // Deletes whatever `folder` held, so no file of an earlier run survives into the copy.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, folder,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder / "area_map.json";
    Json::JsonObject areaMap = ReadJsonObject(engine::ReadAllText(file).value_or(""));
    Json::JsonArray list;
    for (const std::string& notice : notices) {
        list.push_back(localserver::Object(ReadJsonObject(notice)));
    }
    Put(areaMap, "information", Json::JsonValue(std::move(list)));
    engine::WriteAllText(file, ToJsonText(localserver::Object(std::move(areaMap))));
    return folder;
}

}  // namespace localserver::testing
