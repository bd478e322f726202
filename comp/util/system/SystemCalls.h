#pragma once

#include <ctime>
#include <string>

namespace varo::util::system {

// The seam to the operating system: every system call of the library is made here. Paths go in
// and come out in the backslash form; the separators are turned here and nowhere else. Integer
// results are errno values, 0 on success. Every function may run on any thread.

/// Whether the entry exists and is a directory.
int readAttributes(const std::string& path, bool& isDirectory);
int currentDirectory(std::string& out);
int tempDirectory(std::string& out);
/// Empty when it cannot be determined.
std::string executableFile();
/// Empty when it cannot be determined.
std::string moduleFile(const void* address);

/// The wall-clock time since 1970.
timespec realTime();
/// The current local time broken down into out; returns the seconds since 1970.
std::time_t localTime(std::tm& out);
/// The local time zone: seconds west of UTC, and whether it has daylight-saving time.
void timeZone(long& secondsWest, int& daylight);
int processId();
/// The processor time of the process, in clock ticks.
long processorClock();

}  // namespace varo::util::system
