#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/UserFiles.h"
#include "support/TemporaryUserFolder.h"

#include <sys/resource.h>

#include <csignal>

namespace tolvenar {
namespace {

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetListener([this](Log::Level, std::string_view) { ++messages; });
        Preferences::Load();
    }
    void TearDown() override { Log::SetListener({}); }

    TemporaryUserFolder folder;
    int messages = 0;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("xp", -7);
    Preferences::SetFloat("Whole", 2);
    Preferences::SetFloat("Music", 0.1f);
    Preferences::SetFloat("Broken", std::nanf(""));
    Preferences::SetString("NickName", "Zoë \"∞\"\n");
    Preferences::SetString("CutShort", "\xC3");
    Preferences::Save();
    Preferences::SetInt("Unsaved", 1);
    Preferences::Load();

    EXPECT_EQ(Preferences::GetInt("xp"), -7);
    EXPECT_EQ(Preferences::GetFloat("Whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("Music"), 0.1f);
    EXPECT_EQ(Preferences::GetString("NickName"), "Zoë \"∞\"\n");
    EXPECT_EQ(Preferences::GetInt("NickName", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("Unsaved"));
    EXPECT_EQ(messages, 0);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAndReported) {
    const std::string damaged[] = {R"({"xp": 3, "Stars)", "", "[1]", R"({"a": 1, "xp": [3]})",
                                   R"({"xp": 99999999999})"};
    for (const std::string& text : damaged) {
        folder.Write("preferences.json", text);
        Preferences::Load();
        EXPECT_FALSE(Preferences::HasKey("xp") || Preferences::HasKey("a")) << text;
        Preferences::SetInt("xp", 1);
        Preferences::Save();
    }
    EXPECT_EQ(messages, std::ssize(damaged));
    EXPECT_EQ(folder.Read("preferences.json.damaged"), damaged[0]);
    EXPECT_EQ(folder.Read("preferences.json.damaged5"), damaged[4]);
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndIsReportedOnce) {
    Preferences::SetInt("xp", 1);
    Preferences::Save();
    const std::string before = folder.Read("preferences.json");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{.rlim_cur = 4, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (const int xp : {2, 3}) {
        Preferences::SetInt("xp", xp);
        Preferences::Save();
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(messages, 1);
    EXPECT_EQ(folder.Read("preferences.json"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a draft was left";

    Preferences::Save();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("xp"), 3) << "saved once there is room again";
}

TEST(UserFilesTest, ProfilesStayInsideTheConfigurationFolder) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(UserFiles::ProfileFolder(""), "/home/ann/.config/tolvenar");
    setenv("XDG_CONFIG_HOME", "/config", 1);
    EXPECT_EQ(UserFiles::ProfileFolder("bob-2"), "/config/tolvenar/profiles/bob-2");
    for (const char* name : {"..", "a/b", "/etc"}) EXPECT_FALSE(UserFiles::IsValidProfileName(name)) << name;
}

} // namespace
} // namespace tolvenar
