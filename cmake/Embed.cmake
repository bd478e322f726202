# Turns readable resource files into headers at build time.

add_executable(talvek_embed ${CMAKE_CURRENT_LIST_DIR}/embed.cpp)
target_link_libraries(talvek_embed PRIVATE ZLIB::ZLIB)
set_target_properties(talvek_embed PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

# talvek_embed(<target> PLAIN|COMPRESSED <file>...)
#
# For a file "some-name.xml" the target can include "embedded/some_name.h", which defines in the
# namespace embedded::some_name
#   PLAIN:       std::string_view text
#   COMPRESSED:  unsigned char bytes[] (a zlib stream) and std::size_t uncompressedSize
function(talvek_embed target form)
    set(root ${PROJECT_BINARY_DIR}/generated/${target})
    file(MAKE_DIRECTORY ${root}/embedded)
    target_include_directories(${target} PRIVATE ${root})
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(GET file STEM stem)
        string(MAKE_C_IDENTIFIER ${stem} name)
        set(header ${root}/embedded/${name}.h)
        add_custom_command(
            OUTPUT ${header}
            COMMAND talvek_embed ${form} ${name} ${file} ${header}
            DEPENDS talvek_embed ${file}
            COMMENT "Embedding ${stem}"
            VERBATIM)
        target_sources(${target} PRIVATE ${header})
    endforeach()
endfunction()
