#include "util/system/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace varo::util::system {

namespace {

std::string zumSystem(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string vomSystem(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace

int readAttributes(const std::string& path, bool& isDirectory) {
    isDirectory = false;
    if (path.find('\0') != std::string::npos) {
        return EINVAL;
    }
    struct stat info {};
    if (::stat(zumSystem(path).c_str(), &info) != 0) {
        return errno;
    }
    isDirectory = S_ISDIR(info.st_mode);
    return 0;
}

int currentDirectory(std::string& out) {
    const std::unique_ptr<char, decltype(&std::free)> puffer(::getcwd(nullptr, 0), &std::free);
    if (!puffer) {
        return errno;
    }
    out = vomSystem(puffer.get());
    return 0;
}

int tempDirectory(std::string& out) {
    // The platform's own choice ($TMPDIR, else /tmp), as the system gives it to every program.
    std::error_code fehler;
    const std::filesystem::path verzeichnis = std::filesystem::temp_directory_path(fehler);
    if (fehler) {
        return fehler.value();
    }
    out = vomSystem(verzeichnis.string());
    if (out.empty() || out.back() != '\\') {
        out += '\\';
    }
    return 0;
}

std::string executableFile() {
    constexpr std::size_t kGroessterPuffer = 0x500000;
    std::vector<char> puffer(260);
    while (true) {
        const ssize_t laenge = ::readlink("/proc/self/exe", puffer.data(), puffer.size());
        if (laenge < 0) {
            return {};
        }
        if (static_cast<std::size_t>(laenge) < puffer.size()) {
            return vomSystem(std::string(puffer.data(), static_cast<std::size_t>(laenge)));
        }
        if (puffer.size() >= kGroessterPuffer) {
            return {};
        }
        puffer.resize(puffer.size() * 2);
    }
}

std::string moduleFile(const void* address) {
    Dl_info info{};
    link_map* modul = nullptr;
    if (::dladdr1(address, &info, reinterpret_cast<void**>(&modul), RTLD_DL_LINKMAP) == 0 ||
        modul == nullptr || modul->l_name == nullptr) {
        return {};
    }
    // The program itself is the one module without a name of its own.
    if (modul->l_name[0] == '\0') {
        return executableFile();
    }
    std::error_code fehler;
    const std::filesystem::path absolut = std::filesystem::absolute(modul->l_name, fehler);
    return fehler ? std::string() : vomSystem(absolut.lexically_normal().string());
}

timespec realTime() {
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    return jetzt;
}

std::time_t localTime(std::tm& out) {
    const std::time_t jetzt = std::time(nullptr);
    ::localtime_r(&jetzt, &out);
    return jetzt;
}

void timeZone(long& secondsWest, int& daylight) {
    static const bool bereit = [] {
        ::tzset();
        return true;
    }();
    (void)bereit;
    secondsWest = ::timezone;
    daylight = ::daylight;
}

int processId() {
    return static_cast<int>(::getpid());
}

long processorClock() {
    return static_cast<long>(std::clock());
}

}  // namespace varo::util::system
