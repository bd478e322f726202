#pragma once

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace testhilfe {

/// A folder of one test's own in the temporary directory (`TMPDIR`, else /tmp). Its name is new
/// and only its owner may enter it, so tests that run side by side, or under other users, never
/// meet in it. It goes with everything in it when the object goes. One thread; not copied.
class TempOrdner {
public:
    /// Throws std::system_error when the folder cannot be made.
    TempOrdner() {
        std::string muster = (std::filesystem::temp_directory_path() / "talvekXXXXXX").string();
        if (mkdtemp(muster.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + muster);
        }
        pfad = std::filesystem::absolute(muster);
    }
    ~TempOrdner() {
        std::error_code fehler;  // a folder left behind must not end the test program
        std::filesystem::remove_all(pfad, fehler);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    /// The folder's absolute path, valid as long as the object.
    const std::filesystem::path& get() const { return pfad; }

    /// Writes `inhalt` as it stands to the file `name` in the folder and returns the file's path.
    /// Throws std::runtime_error when it cannot be written.
    std::filesystem::path schreibe(const std::string& name, std::string_view inhalt) const {
        std::filesystem::path datei = pfad / name;
        std::ofstream aus(datei, std::ios::binary);
        aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        if (!aus.flush()) {
            throw std::runtime_error("cannot write " + datei.string());
        }
        return datei;
    }

    /// The names of the entries in the folder, sorted.
    std::vector<std::string> dateien() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
            namen.push_back(eintrag.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

private:
    std::filesystem::path pfad;
};

/// The whole content of a file; empty when it cannot be read.
inline std::string liesDatei(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

}  // namespace testhilfe
