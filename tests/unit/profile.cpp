/*
 * Tests classIniFile on a file in the temp folder named after the process id, and the codepage
 * helpers. The INI cases cover missing and empty values, case-insensitive names, CRLF lines stored
 * in the system code page, deleting keys and sections, trimming, reading a hand-written file, and
 * a path that cannot be written. The code-page cases cover conversion both ways, counts and
 * display widths, and how characters without a code turn into "?".
 */
#include "platform/profile.h"
#include "app/class_ini_file.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

namespace quillon {
namespace {

class Profile : public testing::Test {
protected:
    // Removing the file before each test means nothing left by an earlier test or run is read.
    void SetUp() override {
        path = (std::filesystem::temp_directory_path() /
                ("quillon-profile-" + std::to_string(::getpid()) + ".ini"))
                   .string();
        std::filesystem::remove(path);
        ini.INIFileName = path;
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string contents() const {
        std::ifstream in(path, std::ios::binary);
        // Reads the raw bytes so that the code-page encoding and CRLF endings can be compared.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string path;
    classIniFile ini;
};

// A file that does not exist yet, an empty value and a section never written all read as empty.
TEST_F(Profile, MissingAndEmptyValuesReadEmpty) {
    EXPECT_EQ(ini.GetIniKey("Info", "Name"), "");
    ini.WriteIniKey("Info", "Empty", "");
    EXPECT_EQ(ini.GetIniKey("Info", "Empty"), "");
    EXPECT_EQ(ini.GetIniKey("Other", "Empty"), "");
}

// Writing "info"/"COINS" replaces the value of Coins inside the existing Info section instead of
// adding a section, and the key keeps its first spelling in the file.
TEST_F(Profile, WritesCreateReplaceAndDelete) {
    ini.WriteIniKey("Info", "Name", "张三");
    ini.WriteIniKey("Info", "Coins", "100");
    ini.WriteIniKey("Hand1", "Score", "-40");
    ini.WriteIniKey("info", "COINS", "250");
    EXPECT_EQ(ini.GetIniKey("INFO", "coins"), "250") << "names match without regard to case";
    EXPECT_EQ(ini.GetIniKey("Info", "Name"), "张三");
    EXPECT_EQ(contents(),
              "[Info]\r\nName=\xD5\xC5\xC8\xFD\r\nCoins=250\r\n[Hand1]\r\nScore=-40\r\n")
        << "stored in the system code page";
    ini.DelIniKey("Info", "Name");
    EXPECT_EQ(ini.GetIniKey("Info", "Name"), "");
    // Deleting Info removes its remaining key Coins, while the Hand1 section is untouched.
    ini.DelIniSec("Info");
    EXPECT_EQ(ini.GetIniKey("Info", "Coins"), "");
    EXPECT_EQ(ini.GetIniKey("Hand1", "Score"), "-40");
}

TEST_F(Profile, SpacesAroundValuesAreDropped) {
    ini.WriteIniKey("Info", "Name", "  padded   ");
    EXPECT_EQ(ini.GetIniKey("Info", "Name"), "padded");
}

// Lines outside any section or without "=" are skipped. Blanks inside the brackets and around keys
// and values are dropped, the surrounding quotes are removed, and a long value is cut to 1023
// characters.
TEST_F(Profile, ReadsFilesWrittenByHand) {
    std::ofstream(path) << "junk line\n[ Info ]\n  Name = \"quoted\" \nbroken\nLong="
                        << std::string(2000, 'x') << "\n";
    EXPECT_EQ(ini.GetIniKey("Info", "Name"), "quoted");
    EXPECT_EQ(ini.GetIniKey("Info", "Long").size(), 1023U);
}

// The folder does not exist, so the write changes nothing and raises no exception, and the read
// gives empty.
TEST_F(Profile, UnwritableFileIsLeftAlone) {
    ini.INIFileName = "/nonexistent-folder/info.cv";
    ini.WriteIniKey("Info", "Name", "x");
    EXPECT_EQ(ini.GetIniKey("Info", "Name"), "");
}

// DisplayWidth gives 5 for "A你好": one column for A and two for each Chinese character.
// FirstCharacters counts characters, not bytes. SingleByteCodes keeps single-byte characters and
// gives a 0 byte for 你.
TEST(CodePage, ConvertsBothWaysAndCountsCharacters) {
    EXPECT_EQ(codepage::FromUtf8("A你好"), "A\xC4\xE3\xBA\xC3");
    EXPECT_EQ(codepage::ToUtf8("A\xC4\xE3\xBA\xC3"), "A你好");
    EXPECT_EQ(codepage::ToUtf8("\xC4"), "\xEF\xBF\xBD") << "a lone lead byte is not a character";
    EXPECT_EQ(codepage::FromUtf8("😀"), "?");
    EXPECT_EQ(codepage::CharacterCount("A你好"), 3U);
    EXPECT_EQ(codepage::DisplayWidth("A你好"), 5U);
    EXPECT_EQ(codepage::FirstCharacters("A你好", 2), "A你");
    EXPECT_EQ(codepage::SingleByteCodes("ab你"), std::string("ab\0", 3));
    EXPECT_TRUE(codepage::IsLeadByte(0xC4));
    EXPECT_FALSE(codepage::IsLeadByte('A'));
}

// Text converts in runs; what breaks a run still becomes one '?' for each character, a
// malformed sequence counting as the bytes its first byte announces, or one at the end.
TEST(CodePage, EachCharacterWithoutACodeBecomesOneQuestionMark) {
    // Worked example: 0xE4 announces a three-byte sequence, so 0xE4 and the two "A" bytes count as
    // one character and become a single "?" before z.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\x80"
         "b",
         "a?b"},
        {"\xC0\x80", "??"},
        {"\xE4\x41\x41z", "?z"},
        {"a\xE4\xBD", "a??"},
        {"你\xFF好", "\xC4\xE3?\xBA\xC3"},
        {"😀x😀", "?x?"},
    };
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(codepage::FromUtf8(utf8), expected) << utf8;
}

} // namespace
} // namespace quillon
