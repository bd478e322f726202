#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace varo::util {

/// A file path held as text with backslashes as separators, as every path of the module is
/// written. Text from outside has each '/' turned into '\' when it enters; nothing else is
/// normalised (doubled separators, case, "." and ".." stay). The system calls of FileSystem.h
/// turn the separators into the platform's own. A value; not shared between threads.
class FilePath {
public:
    /// Any int is a valid value; those other than the two name no directory.
    enum SpecialDirectory : int { TEMP_DIR = 0, CURRENT_DIR = 1 };

    FilePath();
    FilePath(const FilePath& other);
    FilePath(const std::string& path);
    /// A null pointer counts as empty.
    FilePath(const char* path);
    /// getTempDirectory or getCurrentDirectory; another value gives an empty path. Throws
    /// VaroException (610001014) when the directory cannot be determined.
    FilePath(SpecialDirectory directory);
    ~FilePath();

    /// Copies the text unchanged.
    FilePath& operator=(const FilePath& other);
    FilePath& operator=(const std::string& path);
    /// A null pointer counts as empty.
    FilePath& operator=(const char* path);
    void setPath(const std::string& path);

    /// Valid while the path lives unchanged.
    const std::string& getPath() const { return path; }
    const char* c_str() const { return path.c_str(); }

    /// Byte-exact comparison with the other text as it is: "a/b" never equals the path "a\b".
    bool operator==(const FilePath& other) const;
    bool operator==(const std::string& other) const;
    /// Throws std::invalid_argument for null.
    bool operator==(const char* other) const;
    bool operator!=(const FilePath& other) const;
    bool operator!=(const std::string& other) const;
    bool operator!=(const char* other) const;

    /// Appends with no separator.
    FilePath& operator+=(const FilePath& other);
    FilePath& operator+=(const std::string& text);
    /// A null pointer counts as empty.
    FilePath& operator+=(const char* text);
    FilePath& operator+=(char c);
    /// Appends with one '\' between when both sides are non-empty and neither has one there;
    /// removes none ("a\" and "\b" give "a\\b").
    FilePath& append(const FilePath& other);
    FilePath& append(const std::string& text);
    FilePath& append(const char* text);

    FilePath operator+(const FilePath& other) const;
    FilePath operator+(const std::string& text) const;
    FilePath operator+(const char* text) const;
    FilePath operator+(char c) const;
    FilePath operator/(const FilePath& other) const;
    FilePath operator/(const std::string& text) const;
    FilePath operator/(const char* text) const;

    /// Directory, name and extension (with its dot). A path ending in '\' has the name ".".
    void split(FilePath& directory, FilePath& name, FilePath& extension) const;
    /// Name and extension.
    FilePath getFileName() const;
    FilePath getBaseName() const;
    FilePath getExtension() const;
    /// Replaces or adds the extension; a dot is put in front of it when it has none.
    void setExtension(const std::string& extension);
    /// The index of the last character of the root ("C:\", "\", "\\server\share\"), or npos.
    std::size_t getRootEnd() const;
    /// Removes the last component; a root keeps its separator, and a path of one relative
    /// component becomes empty.
    void toParent();
    FilePath getParent() const;

private:
    std::string path;
};

std::ostream& operator<<(std::ostream& out, const FilePath& path);

/// Turns every '/' into '\' in place and returns the text.
std::string& normalizeSeparators(std::string& text);

}  // namespace varo::util
