# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)
find_package(XercesC 3.2 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CLI11 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
