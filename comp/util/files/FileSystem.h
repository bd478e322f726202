#pragma once

#include <string>
#include <vector>

#include "util/files/FilePath.h"

namespace varo::util {

// Questions to the operating system about paths, in the backslash form of FilePath. Failures of
// the system are VaroException with a 610xxxxxx code and the errno value in the message. The
// functions keep no state of their own, but relative paths depend on the process-wide current
// directory, which another thread may change between calls.

/// Results of getFileType.
inline constexpr int kKeinEintrag = 0;
inline constexpr int kDatei = 2;
inline constexpr int kVerzeichnis = 3;

/// 0 no such entry (also for a path that cannot name one), 2 an entry that is not a directory,
/// 3 a directory. Throws VaroException (610001053) when the attributes cannot be read for
/// another reason, such as a missing access right.
int getFileType(const FilePath& path);
/// getFileType is not 0.
bool exists(const FilePath& path);

/// The absolute form, with "." and ".." resolved by their text (links are not followed, and
/// the path need not exist); the current directory for an empty path. Throws VaroException
/// (610001053) when there is none.
FilePath getCanonicalPath(const FilePath& path);

/// 0 device or long-path namespace ("\\?\", "\\.\"), 1 UNC, 2 drive-absolute ("C:\"), 3 other.
int getPathForm(const std::string& path);
/// getPathForm is not 3.
bool isAbsolute(const std::string& path);
bool isAsciiLetter(char c);

/// The canonical path with the long-path prefix "\\?\" (unless it begins with two backslashes),
/// as NUL-terminated UTF-16 in a zero-filled buffer of one unit per byte of that path and one
/// more. Throws VaroException (610001001) for a path that is not UTF-8.
std::vector<char16_t> toWidePath(const FilePath& path);
/// A NUL-terminated UTF-16 path in the file system's code page, UTF-8; empty for null. Throws
/// VaroException (610001014) for a lone surrogate, which UTF-8 cannot hold.
std::string fromWidePath(const char16_t* path);

/// Throws VaroException (610001014) when it cannot be determined.
FilePath getCurrentDirectory();
/// With a trailing separator. Throws VaroException (610001014) when it cannot be determined.
FilePath getTempDirectory();
/// The running program's file; empty when it cannot be determined.
FilePath getExecutablePath();
/// The file of the program or library that contains the address (null: this library); empty
/// when it cannot be determined.
FilePath getModulePath(const void* address = nullptr);
/// The parent of getModulePath.
FilePath getModuleDirectory(const void* address = nullptr);

}  // namespace varo::util
