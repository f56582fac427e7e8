/*
 * Runs the preference store against a temporary folder and checks what comes back after values are
 * saved and loaded, after a damaged file, after a second copy has saved and when the disk has no
 * room. The fixture listens to the log from before the first load, so a test can state how many
 * messages its steps may cause. Tests play the part of a crash or another copy by writing the JSON
 * file directly. The last test asks only for folder and name rules and needs no fixture.
 */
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
        // Set before the first load, so that a message from that load is counted too.
        Log::SetListener([this](Log::Level, std::string_view) { ++messages; });
        Preferences::Load();
    }
    // The listener holds a pointer to this fixture, so it must go before the fixture does.
    void TearDown() override { Log::SetListener({}); }

    TemporaryUserFolder folder;
    int messages = 0;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("xp", -7);
    // A float without a fraction must still come back as a float, and NaN, which JSON cannot
    // express, must not spoil the file for the others.
    Preferences::SetFloat("Whole", 2);
    Preferences::SetFloat("Music", 0.1f);
    Preferences::SetFloat("Broken", std::nanf(""));
    Preferences::SetString("NickName", "Zoë \"∞\"\n");
    // The first byte of a two-byte UTF-8 character, without its second.
    Preferences::SetString("CutShort", "\xC3");
    Preferences::Save();
    Preferences::SetInt("Unsaved", 1);
    Preferences::Load();

    EXPECT_EQ(Preferences::GetInt("xp"), -7);
    EXPECT_EQ(Preferences::GetFloat("Whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("Music"), 0.1f);
    EXPECT_EQ(Preferences::GetString("NickName"), "Zoë \"∞\"\n");
    // A string asked for as a number gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("NickName", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("Unsaved"));
    EXPECT_EQ(messages, 0);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAndReported) {
    // Cut short, empty, a list, a bare string and two objects in a row: none is one whole JSON
    // object.
    const std::string damaged[] = {R"({"xp": 3, "Stars)", "", "[1]", R"("xp")", R"({"xp": 3} {"a": 1})"};
    for (const std::string& text : damaged) {
        folder.Write("preferences.json", text);
        Preferences::Load();
        // The first and last texts hold a readable xp before the damage, and even that must not be
        // taken over.
        EXPECT_FALSE(Preferences::HasKey("xp") || Preferences::HasKey("a")) << text;
        Preferences::SetInt("xp", 1);
        Preferences::Save();
    }
    EXPECT_EQ(messages, std::ssize(damaged));
    const auto trouble = UserFiles::TakeUnshownTrouble();
    ASSERT_TRUE(trouble);
    EXPECT_EQ(*trouble, "Your saved settings were damaged, so the defaults are used.");
    EXPECT_FALSE(UserFiles::TakeUnshownTrouble()) << "told once";
    // The first copy has a plain name and the fifth ends in 5, so a later damaged file does not
    // replace an earlier one.
    EXPECT_EQ(folder.Read("preferences.json.damaged"), damaged[0]);
    EXPECT_EQ(folder.Read("preferences.json.damaged5"), damaged[4]);
}

TEST_F(PreferencesTest, AKeyOfAnotherKindIsLeftOutAndTheRestKept) {
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647.
    folder.Write("preferences.json", R"({"a": 1, "xp": [3], "big": 99999999999, "on": true, "none": null,
                                         "name": "Noel", "volume": 0.5})");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "Noel");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    for (const char* key : {"xp", "big", "on", "none"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged"));
    EXPECT_FALSE(UserFiles::TakeUnshownTrouble());
}

TEST_F(PreferencesTest, TwoCopiesOnOneProfileKeepEachOthersChanges) {
    folder.Write("preferences.json", R"({"mine": 1, "theirs": 1, "gone": 1, "kept": 1})");
    Preferences::Load();
    // The other copy loaded the same, then changed and saved two keys.
    folder.Write("preferences.json", R"({"mine": 1, "theirs": 2, "gone": 1, "kept": 1, "new": 7})");
    // Only these two keys were touched here, so Save must take the rest from the file as it is
    // now: theirs becomes 2 and new appears, though this copy never loaded either.
    Preferences::SetInt("mine", 5);
    Preferences::DeleteKey("gone");
    Preferences::Save();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("mine"), 5);
    EXPECT_EQ(Preferences::GetInt("theirs"), 2);
    EXPECT_EQ(Preferences::GetInt("new"), 7);
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    // Without a readable file this copy's own values stand.
    std::filesystem::remove(folder.Path() / "preferences.json");
    Preferences::SetInt("mine", 6);
    Preferences::Save();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("mine"), 6);
    EXPECT_EQ(Preferences::GetInt("theirs"), 2);
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndIsReportedOnce) {
    Preferences::SetInt("xp", 1);
    Preferences::Save();
    const std::string before = folder.Read("preferences.json");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 4 bytes on file size makes writing fail as a full disk would. Only the soft limit
    // is lowered, so it can be raised again.
    const rlimit full{.rlim_cur = 4, .rlim_max = usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (const int xp : {2, 3}) {
        Preferences::SetInt("xp", xp);
        Preferences::Save();
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(UserFiles::TakeUnshownTrouble());
    EXPECT_EQ(folder.Read("preferences.json"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a draft was left";

    // Nothing was set since the failed saves, so the 3 must still be waiting to be written.
    Preferences::Save();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("xp"), 3) << "saved once there is room again";
}

TEST(UserFilesTest, ProfilesStayInsideTheConfigurationFolder) {
    setenv("HOME", "/home/ann", 1);
    // The XDG rules ignore a relative path, so the folder falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(UserFiles::ProfileFolder(""), "/home/ann/.config/tolvenar");
    setenv("XDG_CONFIG_HOME", "/config", 1);
    EXPECT_EQ(UserFiles::ProfileFolder("bob-2"), "/config/tolvenar/profiles/bob-2");
    for (const char* name : {"..", "a/b", "/etc"}) EXPECT_FALSE(UserFiles::IsValidProfileName(name)) << name;
}

} // namespace
} // namespace tolvenar
