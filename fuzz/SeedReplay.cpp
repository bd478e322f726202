#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Stands in for libFuzzer where it is missing: runs the target once over every file named on
// the command line or lying in a folder named there, in name order, so that the seeds and the
// inputs once found to fail are checked with every build.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> eingaben(int argc, char** argv) {
    std::vector<std::filesystem::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad(argv[i]);
        if (std::filesystem::is_directory(pfad)) {
            for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
                dateien.push_back(eintrag.path());
            }
        } else {
            dateien.push_back(pfad);
        }
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> dateien = eingaben(argc, argv);
    for (const std::filesystem::path& datei : dateien) {
        std::ifstream in(datei, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", datei.c_str());
            return 1;
        }
        // A buffer of the input's own size, so that a read past its end is caught.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs run\n", dateien.size());
    return dateien.empty() ? 1 : 0;
}
