/*
 * Checks FilePath as a pure text type: how slashes are turned, parts joined and split, extensions
 * replaced, and roots and parents found. Text entering a path gets backslashes, and the other
 * operations then work on that form without needing the file system. Most tests run tables of
 * inputs and expected texts, printing the input when a row fails.
 */
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/files/FilePath.h"

namespace varo::util {
namespace {

// One row of the split table: the input path and the three parts expected from it.
struct Zerlegt {
    const char* pfad;
    const char* verzeichnis;
    const char* name;
    const char* endung;
};

TEST(FilePathTest, TurnsSlashesWhenTextEnters) {
    const FilePath p("C:/a/b.txt");
    EXPECT_EQ(p, "C:\\a\\b.txt");
    // Only text entering a path is turned. The right side of a comparison is taken literally, so
    // forward slashes there do not match.
    EXPECT_NE(p, std::string("C:/a/b.txt"));
    EXPECT_FALSE(p == "C:/a/b.txt");
    FilePath q;
    q = "x/y";
    EXPECT_EQ(q.getPath(), "x\\y");
    q = std::string("u/v");
    EXPECT_EQ(q.getPath(), "u\\v");
    q.setPath("//srv/s");
    EXPECT_STREQ(q.c_str(), "\\\\srv\\s");
    // += appends plain text and adds no separator of its own; the one before z comes from the
    // given slash.
    q += "/z";
    q += '/';
    EXPECT_EQ(q, "\\\\srv\\s\\z\\");
    const char* keiner = nullptr;
    EXPECT_EQ(FilePath(keiner), "");
    q = keiner;
    EXPECT_EQ(q, "");
    // Null counts as an empty path when constructing or assigning, but comparing with it throws.
    EXPECT_THROW((void)(q == keiner), std::invalid_argument);
    std::ostringstream out;
    out << p;
    EXPECT_EQ(out.str(), "C:\\a\\b.txt");
    // A path copied or appended from another path is taken as it is.
    FilePath roh;
    roh += FilePath("a\\b");
    EXPECT_EQ(roh, "a\\b");
}

TEST(FilePathTest, JoinsWithOneSeparator) {
    // A separator is added only between two non-empty parts when neither side brings one. Existing
    // ones are not merged: "a\\" with "\\b" keeps both.
    const std::pair<std::pair<const char*, const char*>, const char*> faelle[] = {
        {{"", "b"}, "b"},       {{"a", ""}, "a"},           {{"a", "b"}, "a\\b"},
        {{"a\\", "b"}, "a\\b"}, {{"a\\", "\\b"}, "a\\\\b"}, {{"a", "/b"}, "a\\b"},
    };
    for (const auto& [teile, erwartet] : faelle) {
        FilePath p(teile.first);
        EXPECT_EQ(p.append(teile.second), erwartet) << teile.first << " + " << teile.second;
        EXPECT_EQ(FilePath(teile.first) / FilePath(teile.second), erwartet);
    }
    // / binds tighter than +, so the name is joined with a separator first and the rest is then
    // appended directly.
    EXPECT_EQ(FilePath("dir") / std::string("name") + "_" + "T1" + ".pdf", "dir\\name_T1.pdf");
    EXPECT_EQ(FilePath("a") + 'b', "ab");
}

TEST(FilePathTest, SplitsIntoDirectoryNameAndExtension) {
    // The last dot of the last component starts the extension, so .profile is all extension, while
    // the names . and .. have none. A trailing separator yields the name ".", except after a bare
    // root, where the name is empty.
    const Zerlegt faelle[] = {
        {"C:\\a\\b.txt", "C:\\a", "b", ".txt"},
        {"C:\\b.txt", "C:\\", "b", ".txt"},
        {"C:b.txt", "C:", "b", ".txt"},
        {"\\b", "\\", "b", ""},
        {"C:\\a\\", "C:\\a", ".", ""},
        {"C:\\", "C:\\", "", ""},
        {"a\\..", "a", "..", ""},
        {".profile", "", "", ".profile"},
        {"a.b\\c", "a.b", "c", ""},
        {"", "", "", ""},
        {"x.tar.gz", "", "x.tar", ".gz"},
        {"a\\.", "a", ".", ""},
        // Only the root's own separator stays with the directory.
        {"C:\\\\b", "C:\\", "b", ""},
        {"C::b", "C:", "b", ""},
    };
    for (const Zerlegt& fall : faelle) {
        // The outputs start with a dummy text, so that a part split fails to overwrite shows up in
        // rows expecting an empty one.
        FilePath verzeichnis("alt"), name("alt"), endung("alt");
        FilePath(fall.pfad).split(verzeichnis, name, endung);
        EXPECT_EQ(verzeichnis, fall.verzeichnis) << fall.pfad;
        EXPECT_EQ(name, fall.name) << fall.pfad;
        EXPECT_EQ(endung, fall.endung) << fall.pfad;
    }
    const FilePath p("C:\\a\\b.txt");
    EXPECT_EQ(p.getFileName(), "b.txt");
    EXPECT_EQ(p.getBaseName(), "b");
    EXPECT_EQ(p.getExtension(), ".txt");
}

TEST(FilePathTest, ReplacesExtensions) {
    // A missing dot is supplied and an empty extension removes the old one. Dots in a directory do
    // not count, and ".." is kept whole, giving "a\\...x".
    const std::pair<std::pair<const char*, const char*>, const char*> faelle[] = {
        {{"a.b", "txt"}, "a.txt"},     {{"a.b", ""}, "a"},          {{"a", ".x"}, "a.x"},
        {{"d.x\\f", "y"}, "d.x\\f.y"}, {{"a\\..", "x"}, "a\\...x"}, {{"a", "b/c"}, "a.b\\c"},
    };
    for (const auto& [teile, erwartet] : faelle) {
        FilePath p(teile.first);
        p.setExtension(teile.second);
        EXPECT_EQ(p, erwartet) << teile.first << " with " << teile.second;
    }
}

TEST(FilePathTest, FindsRootsAndParents) {
    // A root is its own parent, so climbing up stops there; a lone name has the empty path as
    // parent. After a trailing separator only that separator goes.
    const std::pair<const char*, const char*> eltern[] = {
        {"C:\\a\\b.txt", "C:\\a"},
        {"C:\\a", "C:\\"},
        {"C:\\a\\", "C:\\a"},
        {"C:\\", "C:\\"},
        {"a", ""},
        {"\\a", "\\"},
        {"\\\\srv\\share\\x", "\\\\srv\\share\\"},
        {"a\\b", "a"},
        {"", ""},
    };
    for (const auto& [pfad, erwartet] : eltern) {
        EXPECT_EQ(FilePath(pfad).getParent(), erwartet) << pfad;
    }
    // The result is the index of the root's last character. "\\\\srv\\share" has 11 characters,
    // hence 10; with a separator behind the share it is 11. A server without a share has no root.
    EXPECT_EQ(FilePath("\\\\srv\\share").getRootEnd(), 10u);
    EXPECT_EQ(FilePath("\\\\srv\\share\\x").getRootEnd(), 11u);
    EXPECT_EQ(FilePath("\\\\srvshare").getRootEnd(), std::string::npos);
    EXPECT_EQ(FilePath("C:\\x").getRootEnd(), 2u);
    EXPECT_EQ(FilePath("\\x").getRootEnd(), 0u);
    EXPECT_EQ(FilePath("x").getRootEnd(), std::string::npos);
    EXPECT_EQ(FilePath("").getRootEnd(), std::string::npos);
}

TEST(FilePathTest, SpecialDirectoryOutsideTheTwoIsEmpty) {
    // An unknown value yields an empty path instead of an exception.
    EXPECT_EQ(FilePath(static_cast<FilePath::SpecialDirectory>(7)), "");
}

}  // namespace
}  // namespace varo::util
