/*
 * Checks the file system functions against real entries in a temporary directory, and the path
 * classification and UTF-16 conversion against fixed texts. The module speaks backslash paths
 * while the tests run on a POSIX system, so real paths pass through backslash() before they are
 * handed over or compared. Absence is reported as a plain result, whereas other failures arrive as
 * a VaroException with a code and, where checked, the system error in its message.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TempOrdner.h"
#include "util/VaroException.h"
#include "util/files/FileSystem.h"

namespace varo::util {
namespace {

namespace fs = std::filesystem;

/// The module's backslash form of a real path.
std::string backslash(const fs::path& pfad) {
    std::string text = pfad.string();
    for (char& c : text) {
        c = c == '/' ? '\\' : c;
    }
    return text;
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// directory holding one file and one subdirectory.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(wurzel / "unter");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test looks at it.
        std::ofstream(wurzel / "datei.txt") << "x";
    }

    // Must stay declared before wurzel: members are initialised in declaration order, and wurzel
    // is read from this object.
    const testhilfe::TempOrdner ordner;
    const fs::path wurzel = ordner.get();
};

TEST_F(FileSystemTest, TellsFilesFromDirectoriesAndAbsentEntries) {
    EXPECT_EQ(getFileType(FilePath(backslash(wurzel / "datei.txt"))), kDatei);
    EXPECT_EQ(getFileType(FilePath(backslash(wurzel / "unter"))), kVerzeichnis);
    EXPECT_EQ(getFileType(FilePath(backslash(wurzel) + "\\unter\\")), kVerzeichnis);
    EXPECT_EQ(getFileType(FilePath(backslash(wurzel / "fehlt.txt"))), kKeinEintrag);
    EXPECT_EQ(getFileType(FilePath(backslash(wurzel / "fehlt" / "x"))), kKeinEintrag);
    // A path that goes through a regular file cannot exist, so it counts as absent rather than as
    // an error.
    EXPECT_EQ(getFileType(FilePath(backslash(wurzel / "datei.txt" / "x"))), kKeinEintrag);
    EXPECT_EQ(getFileType(FilePath("Q:\\gibt\\es\\nicht")), kKeinEintrag);
    EXPECT_EQ(getFileType(FilePath("")), kKeinEintrag);
    // The explicit length 3 keeps the embedded null character; without it the string would end
    // after "a".
    EXPECT_EQ(getFileType(FilePath(std::string("a\0b", 3))), kKeinEintrag);
    // 300 characters exceed the 255 that common Linux file systems allow for one name. This too
    // means absent, not failure.
    EXPECT_EQ(getFileType(FilePath(backslash(wurzel) + "\\" + std::string(300, 'x'))),
              kKeinEintrag);
    EXPECT_TRUE(exists(FilePath(backslash(wurzel / "datei.txt"))));
    EXPECT_FALSE(exists(FilePath(backslash(wurzel / "fehlt.txt"))));
}

TEST_F(FileSystemTest, FindsEntriesBehindLongPaths) {
    fs::path tief = wurzel;
    // The whole path grows to at least 300 characters while each added component has only 40, so
    // the names themselves stay valid.
    while (tief.string().size() < 300) {
        tief /= std::string(40, 'd');
    }
    fs::create_directories(tief);
    std::ofstream(tief / "f") << "x";
    EXPECT_EQ(getFileType(FilePath(backslash(tief))), kVerzeichnis);
    EXPECT_EQ(getFileType(FilePath(backslash(tief / "f"))), kDatei);
}

TEST_F(FileSystemTest, ReportsUnreadableAttributesWithTheSystemCode) {
    // Each link points to the other, so resolving either one ends in ELOOP. The targets need not
    // exist when a link is created.
    fs::create_symlink(wurzel / "b", wurzel / "a");
    fs::create_symlink(wurzel / "a", wurzel / "b");
    const std::string pfad = backslash(wurzel / "a");
    try {
        getFileType(FilePath(pfad));
        // FAIL records the failure and returns from the test; the handler below does not swallow
        // it.
        FAIL() << "a link loop has no readable attributes";
    } catch (const exception::VaroException& e) {
        EXPECT_EQ(e.getCode(), 610001053);
        EXPECT_EQ(e.getMessage(), "Die Dateiattribute von " + pfad +
                                      " konnten nicht gelesen werden, Systemfehlercode " +
                                      std::to_string(ELOOP));
    }
}

TEST_F(FileSystemTest, KnowsTheCurrentAndTemporaryDirectories) {
    const FilePath aktuell = getCurrentDirectory();
    EXPECT_EQ(aktuell, backslash(fs::current_path()));
    EXPECT_EQ(FilePath(FilePath::CURRENT_DIR), aktuell);
    EXPECT_EQ(getFileType(aktuell), kVerzeichnis);
    const FilePath temp = getTempDirectory();
    // The temporary directory ends in a separator, so a file name can be appended to it directly.
    EXPECT_EQ(temp.getPath().back(), '\\');
    EXPECT_EQ(getFileType(temp), kVerzeichnis);
    EXPECT_EQ(FilePath(FilePath::TEMP_DIR), temp);
}

TEST_F(FileSystemTest, MakesPathsAbsoluteByTheirText) {
    const std::string aktuell = getCurrentDirectory().getPath();
    EXPECT_EQ(getCanonicalPath(FilePath("")), aktuell);
    // Only the text is worked on, so x and y need not exist: "." is dropped and ".." cancels y.
    EXPECT_EQ(getCanonicalPath(FilePath("x/./y/../z.txt")), aktuell + "\\x\\z.txt");
    // ".." at the root has nothing left to cancel and is dropped, while the trailing separator is
    // kept.
    EXPECT_EQ(getCanonicalPath(FilePath("\\a\\..\\..\\b\\")), "\\b\\");
    EXPECT_EQ(getCanonicalPath(FilePath("\\")), "\\");
    EXPECT_EQ(getCanonicalPath(FilePath(backslash(wurzel / "unter" / ".." / "datei.txt"))),
              backslash(wurzel / "datei.txt"));
    EXPECT_THROW(getCanonicalPath(FilePath("\\" + std::string(40000, 'x'))),
                 exception::VaroException);
}

TEST_F(FileSystemTest, FindsTheProgramAndThisLibrary) {
    const FilePath programm = getExecutablePath();
    EXPECT_EQ(getFileType(programm), kDatei);
    // On Linux /proc/self/exe links to the running program, which gives an independent value to
    // compare with.
    EXPECT_EQ(programm, backslash(fs::canonical("/proc/self/exe")));
    // The library is linked into the test program.
    EXPECT_EQ(getModulePath(), programm);
    EXPECT_EQ(getModuleDirectory(), programm.getParent());
    EXPECT_EQ(getFileType(getModuleDirectory()), kVerzeichnis);
    // An address selects the module that contains it; getpid belongs to the C library.
    const FilePath libc = getModulePath(reinterpret_cast<const void*>(&::getpid));
    EXPECT_NE(libc.getFileName().getPath().find("libc"), std::string::npos) << libc;
    EXPECT_EQ(getFileType(libc), kDatei);
    int lokal = 0;
    EXPECT_EQ(getModulePath(&lokal), "");  // the stack belongs to no module
}

TEST(PathFormTest, ClassifiesPathTexts) {
    const std::pair<const char*, int> faelle[] = {
        {"\\\\?\\C:\\x", 0}, {"\\\\.\\pipe", 0}, {"\\\\srv\\s", 1}, {"c:\\x", 2},
        {"C:x", 3},          {"1:\\x", 3},       {"ab", 3},         {"", 3},
    };
    for (const auto& [pfad, form] : faelle) {
        EXPECT_EQ(getPathForm(pfad), form) << pfad;
        EXPECT_EQ(isAbsolute(pfad), form != 3) << pfad;
    }
    EXPECT_TRUE(isAsciiLetter('z'));
    // The byte E4 is a letter in Latin-1 but lies outside ASCII.
    EXPECT_FALSE(isAsciiLetter('\xE4'));
    EXPECT_FALSE(isAsciiLetter('1'));
}

TEST(WidePathTest, ConvertsBetweenUtf8AndUtf16) {
    const std::vector<char16_t> breit = toWidePath(FilePath("\\tmp\\\xC3\xA4\xF0\x9F\x98\x80"));
    const std::u16string erwartet = u"\\\\?\\\\tmp\\\u00E4\U0001F600";
    // A zero-filled buffer of one unit per byte of the prefixed path, and one more.
    ASSERT_EQ(breit.size(), std::string("\\\\?\\\\tmp\\\xC3\xA4\xF0\x9F\x98\x80").size() + 1);
    EXPECT_EQ(std::u16string(breit.data()), erwartet);
    EXPECT_TRUE(std::all_of(breit.begin() + static_cast<std::ptrdiff_t>(erwartet.size()),
                            breit.end(), [](char16_t c) { return c == u'\0'; }));
    EXPECT_EQ(fromWidePath(u"\\tmp\\\u00E4\U0001F600"), "\\tmp\\\xC3\xA4\xF0\x9F\x98\x80");
    EXPECT_EQ(fromWidePath(nullptr), "");
    // D800 opens a surrogate pair, but a plain b follows, so the text is not valid UTF-16.
    const char16_t einsam[] = {u'a', 0xD800, u'b', 0};
    try {
        fromWidePath(einsam);
        FAIL();
    } catch (const exception::VaroException& e) {
        EXPECT_EQ(e.getCode(), 610001014);
    }
    try {
        // The byte FF does not occur in UTF-8. The message repeats it unconverted.
        toWidePath(FilePath("\\tmp\\\xFF"));
        FAIL();
    } catch (const exception::VaroException& e) {
        EXPECT_EQ(e.getCode(), 610001001);
        EXPECT_EQ(e.getMessage(),
                  "Fehler bei der Pfadkonvertierung von \\tmp\\\xFF"
                  " nach UTF-16, Systemfehlercode " +
                      std::to_string(EILSEQ));
    }
}

}  // namespace
}  // namespace varo::util
