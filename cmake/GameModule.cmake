# Building and packing a game. Needs nothing of Veltra's source tree but these, which an installed package sets too:
#
#   the targets Veltra::<layer> and Veltra::pack
#   VELTRA_MODULE_STAMP   the source file that records the framework's interface versions in a module
#   VELTRA_RESOURCES_DIR  the launcher's own content
#   VELTRA_APP_VERSION    the launcher's version

# Where below the CDN's root the launcher looks: ChannelData's resource folder and channel.
set(VELTRA_CDN_FOLDER T7_Prod/V4/tap_android_cn)

# veltra_add_module(<target> SOURCES <file>... [LIBRARIES <target>...])
#
# A module that the launcher can load. It may use the whole framework unless LIBRARIES names what it links.
function(veltra_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(NOT arg_LIBRARIES)
        set(arg_LIBRARIES Veltra::AOT Veltra::Config Veltra::HOT)
    endif()

    add_library(${target} SHARED ${arg_SOURCES} ${VELTRA_MODULE_STAMP})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    # The module finds the framework through the launcher's search path, and needs none of the machine that built it.
    target_link_options(${target} PRIVATE LINKER:--no-undefined LINKER:--disable-new-dtags)
    set_target_properties(${target} PROPERTIES
        SKIP_BUILD_RPATH ON
        INSTALL_RPATH ""
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(TARGET interface_versions)
        add_dependencies(${target} interface_versions)
    endif()
endfunction()

# veltra_add_game(<target> SOURCES <file>... [LIBRARIES <target>...] [CONTENT <folder>] [MODULES <target>...]
#                 [CDN <folder>] [APP <folder>])
#
# Builds SOURCES into the entry module <target>, and adds the target <target>_pack, which packs it with CONTENT.
#   MODULES  further modules, made by veltra_add_module, in the order in which they load before the entry module
#   CDN      the folder to serve as the CDN's root; by default cdn/ in the build folder
#   APP      the streaming assets of a launcher that is to ship with this pack as its local catalog
function(veltra_add_game target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CONTENT;CDN;APP" "SOURCES;LIBRARIES;MODULES")
    if(NOT arg_CDN)
        set(arg_CDN ${CMAKE_BINARY_DIR}/cdn)
    endif()

    veltra_add_module(${target} SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES})
    target_link_libraries(${target} PRIVATE ${arg_MODULES})

    set(options --cdn ${arg_CDN}/${VELTRA_CDN_FOLDER} --resources ${VELTRA_RESOURCES_DIR})
    foreach(module ${arg_MODULES})
        list(APPEND options --module ${module}=$<TARGET_FILE:${module}>)
    endforeach()
    list(APPEND options --module HotUpdate=$<TARGET_FILE:${target}>)
    if(arg_CONTENT)
        cmake_path(ABSOLUTE_PATH arg_CONTENT)
        list(APPEND options --content ${arg_CONTENT})
    endif()
    if(arg_APP)
        list(APPEND options --app ${arg_APP} --app-version ${VELTRA_APP_VERSION})
    endif()

    # Runs in every build: pack is quick, writes only what has changed, and so also notices a removed file.
    add_custom_target(${target}_pack ALL
        COMMAND Veltra::pack ${options}
        DEPENDS ${target} ${arg_MODULES}
        COMMENT "Packing ${target}"
        VERBATIM)
endfunction()
