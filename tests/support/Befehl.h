#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace testhilfe {

/// The status of a shell command, as pclose gives it, and what it wrote to its standard output.
/// Throws std::runtime_error when the command cannot be started.
inline std::pair<int, std::string> fuehreAus(const std::string& befehl) {
    std::unique_ptr<FILE, int (*)(FILE*)> rohr(popen(befehl.c_str(), "r"), pclose);
    if (rohr == nullptr) {
        throw std::runtime_error("cannot run " + befehl);
    }
    std::string ausgabe;
    std::array<char, 4096> puffer{};
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), rohr.get())) > 0) {
        ausgabe.append(puffer.data(), gelesen);
    }
    return {pclose(rohr.release()), ausgabe};
}

}  // namespace testhilfe
