# A target is made of all the sources in and below the folder that declares it.

include(GoogleTest)

function(talvek_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# talvek_add_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
function(talvek_add_library name)
    talvek_folder_sources(sources)
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/comp)
    target_link_libraries(${name} ${ARGN})
endfunction()

# talvek_add_tests(<name> <library>...)
function(talvek_add_tests name)
    talvek_folder_sources(sources)
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
