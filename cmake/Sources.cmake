# Every library lists its sources by folder, so that adding a file needs no edit here.
function(wallsmash_sources out_var)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# The include root of a target: a folder in the build tree holding a symbolic link to each of the
# target's own source folders (or header files) under its path from the repository root, so that
# `#include "engine/core/Scene.h"` reads as it always did, while a target sees the headers of the
# targets it links and no others.
function(wallsmash_include_root target scope)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    foreach(path ${ARGN})
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# A library of one layer or engine area: every .cpp matching SOURCES (globs relative to the
# repository root; with RECURSE, in subfolders too), exporting ROOTS (its own folders or headers)
# and linking DEPS. Without a source (or without SOURCES) it is header-only.
function(wallsmash_library name)
    cmake_parse_arguments(L "RECURSE" "" "SOURCES;EXCLUDE;ROOTS;DEPS" ${ARGN})
    set(patterns)
    foreach(glob ${L_SOURCES})
        list(APPEND patterns ${CMAKE_SOURCE_DIR}/${glob})
    endforeach()
    set(srcs)
    if(patterns AND L_RECURSE)
        file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${patterns})
    elseif(patterns)
        file(GLOB srcs CONFIGURE_DEPENDS ${patterns})
    endif()
    foreach(x ${L_EXCLUDE})
        list(FILTER srcs EXCLUDE REGEX "${x}")
    endforeach()
    if(srcs)
        add_library(${name} STATIC ${srcs})
        wallsmash_include_root(${name} PUBLIC ${L_ROOTS})
        target_link_libraries(${name} PUBLIC ${L_DEPS})
    else()
        add_library(${name} INTERFACE)
        wallsmash_include_root(${name} INTERFACE ${L_ROOTS})
        target_link_libraries(${name} INTERFACE ${L_DEPS})
    endif()
endfunction()

# One library per engine area: engine/<area>/*.cpp, exporting engine/<area>.
function(wallsmash_engine_area area)
    wallsmash_library(engine_${area} SOURCES engine/${area}/*.cpp ROOTS engine/${area} ${ARGN})
endfunction()
