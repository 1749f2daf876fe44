/*
 * Checks where the data, cache and content folders lie: by default, from overrides and from
 * command-line flags. The overrides are shared by the whole process, so the fixture clears them
 * after each test; an empty path means back to the default. Setting a folder makes nothing on
 * disk. Reading the data or cache folder makes it when it is absent, while the content folder is
 * returned as it is.
 */
#include "engine/storage/app_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "temp_folder.h"
#include "tests/support/file_mode.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;
using Zavel::TestSupport::LogCapture;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // The old value is copied into a string before Apply, since setenv may invalidate the memory
    // getenv pointed to. A variable that was not set leaves previous without a value, and the
    // destructor then unsets it again.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = ::getenv(name)) {
            previous = old;
        }
        Apply(value);
    }
    // A copy would put the old value back a second time, perhaps over a later change.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { Apply(previous); }

private:
    // No value removes the variable, while an empty string sets it to empty; the table of defaults
    // covers both.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    // Kept as a pointer, so the name must outlive the object; string literals do.
    const char* name;
    std::optional<std::string> previous;
};

using Zavel::TestSupport::ModeOf;

class AppPathsTest : public ::testing::Test {
protected:
    // Back to the defaults without resolving them, so that no test run makes
    // folders in the real home.
    ~AppPathsTest() override {
        // Runs before the members are destroyed, so no override still points into the temporary
        // folder when that goes.
        AppPaths::SetDataDirectory({});
        AppPaths::SetCacheDirectory({});
        AppPaths::SetContentDirectory({});
    }

    TempFolder folder;
    LogCapture log;
};

struct DefaultCase {
    std::string name;
    std::optional<std::string> xdgData;
    std::optional<std::string> xdgCache;
    std::string expectedData;  // under the temporary folder
    std::string expectedCache;
};

TEST_F(AppPathsTest, DefaultsFollowTheBaseFoldersOrTheHome) {
    const std::string root = folder.Path().string();
    const std::vector<DefaultCase> cases = {
        {"both set", root + "/xd", root + "/xc", "xd/zavel", "xc/zavel"},
        {"neither set", std::nullopt, std::nullopt, "home/.local/share/zavel", "home/.cache/zavel"},
        {"empty values", "", "", "home/.local/share/zavel", "home/.cache/zavel"},
        {"relative values are ignored", "rel/data", "rel/cache", "home/.local/share/zavel",
         "home/.cache/zavel"},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // HOME points into the temporary folder because the getters below make the folders they
        // return. The environment must be in place before they are called.
        ScopedEnvironment home("HOME", root + "/home");
        ScopedEnvironment data("XDG_DATA_HOME", c.xdgData);
        ScopedEnvironment cache("XDG_CACHE_HOME", c.xdgCache);
        AppPaths::SetDataDirectory({});
        AppPaths::SetCacheDirectory({});
        EXPECT_EQ(AppPaths::DataDirectory(), folder / c.expectedData);
        EXPECT_EQ(AppPaths::CacheDirectory(), folder / c.expectedCache);
    }
}

TEST_F(AppPathsTest, DataAndCacheAreMadeOwnerOnlyOnFirstUse) {
    AppPaths::SetDataDirectory(folder / "d" / "data");
    AppPaths::SetCacheDirectory(folder / "c");
    EXPECT_FALSE(Exists(folder / "d"));
    EXPECT_FALSE(Exists(folder / "c"));

    EXPECT_EQ(AppPaths::DataDirectory(), folder / "d" / "data");
    EXPECT_EQ(AppPaths::CacheDirectory(), folder / "c");
    EXPECT_EQ(ModeOf(folder / "d" / "data"), 0700u);
    EXPECT_EQ(ModeOf(folder / "c"), 0700u);
}

TEST_F(AppPathsTest, FolderRemovedAfterUseIsMadeAgain) {
    AppPaths::SetCacheDirectory(folder / "cache");
    // The delete returns a std::error_code, so false is success. The next CacheDirectory call has
    // to look at the disk again; having made the folder once is not enough.
    ASSERT_FALSE(DeleteDirectoryRecursive(AppPaths::CacheDirectory()));
    EXPECT_FALSE(Exists(folder / "cache"));
    EXPECT_TRUE(fs::is_directory(AppPaths::CacheDirectory()));
}

TEST_F(AppPathsTest, ContentFolderIsNeverMade) {
    AppPaths::SetContentDirectory(folder / "package");
    EXPECT_EQ(AppPaths::ContentDirectory(), folder / "package");
    EXPECT_FALSE(Exists(folder / "package"));
}

TEST_F(AppPathsTest, DefaultContentFolderIsTheShippedOne) {
    fs::path content = AppPaths::ContentDirectory();
    EXPECT_TRUE(content.is_absolute());
    EXPECT_EQ(content.filename(), "content");
}

TEST_F(AppPathsTest, RelativeOverridesAreFixedToTheWorkingFolder) {
    AppPaths::SetContentDirectory("some/package");
    EXPECT_EQ(AppPaths::ContentDirectory(), fs::current_path() / "some/package");
}

TEST_F(AppPathsTest, FolderThatCannotBeMadeIsReportedOnce) {
    // A regular file stands where a parent folder is needed, so the cache folder can't be made.
    // The path is still returned, and the second call adds no second error.
    ASSERT_FALSE(WriteAllText(folder / "file", "x"));
    AppPaths::SetCacheDirectory(folder / "file" / "cache");
    EXPECT_EQ(AppPaths::CacheDirectory(), folder / "file" / "cache");
    EXPECT_EQ(AppPaths::CacheDirectory(), folder / "file" / "cache");
    EXPECT_EQ(log.Errors(), 1);
}

struct FlagCase {
    std::string name;
    std::vector<std::string> arguments;  // "$T" stands for the temporary folder
    std::vector<std::string> remaining;
    bool complete;
    std::string data;  // expected folders, "" when left as before
    std::string cache;
    std::string content;
};

// A flag and its value are taken out, and the other arguments stay in order. A flag without a
// usable value is dropped too and makes the result incomplete, but later flags still count: in the
// last case --cache-dir is not eaten as the value of --data-dir and sets c.
const std::vector<FlagCase> kFlagCases = {
    {"no flags", {"app"}, {"app"}, true, "", "", ""},
    {"separate values",
     {"app", "--data-dir", "$T/d", "--cache-dir", "$T/c", "--content-dir", "$T/p"},
     {"app"},
     true,
     "d",
     "c",
     "p"},
    {"joined values",
     {"app", "--data-dir=$T/d", "-v", "--content-dir=$T/p"},
     {"app", "-v"},
     true,
     "d",
     "",
     "p"},
    {"others keep their order",
     {"app", "first", "--cache-dir", "$T/c", "second", "--x=1"},
     {"app", "first", "second", "--x=1"},
     true,
     "",
     "c",
     ""},
    {"last one wins", {"app", "--data-dir", "$T/a", "--data-dir=$T/b"}, {"app"}, true, "b", "", ""},
    {"value with an equals sign", {"app", "--data-dir=$T/a=b"}, {"app"}, true, "a=b", "", ""},
    {"nothing after the separator",
     {"app", "--", "--data-dir", "$T/d"},
     {"app", "--", "--data-dir", "$T/d"},
     true,
     "",
     "",
     ""},
    {"similar names are not ours",
     {"app", "--data-directory", "$T/d", "--data", "-data-dir"},
     {"app", "--data-directory", "$T/d", "--data", "-data-dir"},
     true,
     "",
     "",
     ""},
    {"missing value at the end", {"app", "--data-dir"}, {"app"}, false, "", "", ""},
    {"empty joined value", {"app", "--cache-dir=", "x"}, {"app", "x"}, false, "", "", ""},
    {"empty separate value", {"app", "--cache-dir", "", "x"}, {"app", "x"}, false, "", "", ""},
    {"a flag where the value should be",
     {"app", "--data-dir", "--cache-dir", "$T/c"},
     {"app"},
     false,
     "",
     "c",
     ""},
};

// With root /tmp/r, "--data-dir=$T/d" becomes "--data-dir=/tmp/r/d". The search includes the
// equals sign, and at + 1 keeps it in place.
std::string Expand(std::string text, const std::string& root) {
    if (text.starts_with("$T")) {
        text.replace(0, 2, root);
    }
    if (auto at = text.find("=$T"); at != std::string::npos) {
        text.replace(at + 1, 2, root);
    }
    return text;
}

TEST_F(AppPathsTest, CommandLineFlagsTable) {
    const std::string root = folder.Path().string();
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.name);
        // Known folders to start from, so a flag that sets the wrong one, or none, shows in the
        // checks at the end.
        AppPaths::SetDataDirectory(folder / "before-data");
        AppPaths::SetCacheDirectory(folder / "before-cache");
        AppPaths::SetContentDirectory(folder / "before-content");
        log.Clear();

        std::vector<std::string> storage;
        for (const std::string& argument : c.arguments) {
            storage.push_back(Expand(argument, root));
        }
        // A second loop, because pointers taken while storage still grows could dangle when it
        // reallocates.
        std::vector<char*> argv;
        for (std::string& argument : storage) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int argc = static_cast<int>(storage.size());

        EXPECT_EQ(AppPaths::ApplyCommandLine(argc, argv.data()), c.complete);
        EXPECT_EQ(log.Errors(), c.complete ? 0 : 1);

        // ApplyCommandLine lowers argc and closes the gaps in argv itself, so what is left is the
        // first argc entries. The null must follow them: in "separate values" seven arguments
        // shrink to one, and argv[1] is null.
        std::vector<std::string> remaining(argv.begin(), argv.begin() + argc);
        std::vector<std::string> expected;
        for (const std::string& argument : c.remaining) {
            expected.push_back(Expand(argument, root));
        }
        EXPECT_EQ(remaining, expected);
        EXPECT_EQ(argv[argc], nullptr);

        EXPECT_EQ(AppPaths::DataDirectory(), folder / (c.data.empty() ? "before-data" : c.data));
        EXPECT_EQ(AppPaths::CacheDirectory(),
                  folder / (c.cache.empty() ? "before-cache" : c.cache));
        EXPECT_EQ(AppPaths::ContentDirectory(),
                  folder / (c.content.empty() ? "before-content" : c.content));
    }
}

TEST_F(AppPathsTest, EmptyCommandLineIsAccepted) {
    // Not even a program name: argv[0] is the closing null and must not be read as text.
    char* argv[] = {nullptr};
    int argc = 0;
    EXPECT_TRUE(AppPaths::ApplyCommandLine(argc, argv));
    EXPECT_EQ(argc, 0);
}

}  // namespace
}  // namespace engine
