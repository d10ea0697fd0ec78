# The WebAssembly build (emscripten's toolchain, the `web` preset). The libraries with compiled
# code come from scripts/web-deps.sh, built once for WebAssembly and cached; the header-only ones
# are the native -dev packages' headers. The page runs without shared memory: no threads.

set(WALLSMASH_WEB_PREFIX "" CACHE PATH
    "Install prefix of the WebAssembly libraries; empty: built or found by scripts/web-deps.sh")
if(NOT WALLSMASH_WEB_PREFIX)
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-deps.sh
        OUTPUT_VARIABLE web_prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE web_deps_result)
    if(NOT web_deps_result EQUAL 0)
        message(FATAL_ERROR "scripts/web-deps.sh failed (${web_deps_result})")
    endif()
else()
    set(web_prefix ${WALLSMASH_WEB_PREFIX})
endif()
message(STATUS "WebAssembly libraries: ${web_prefix}")
# In front of the toolchain's own folders, whose SDL2 package would bring in emscripten's
# downloaded SDL.
list(PREPEND CMAKE_FIND_ROOT_PATH ${web_prefix})
list(PREPEND CMAKE_PREFIX_PATH ${web_prefix})
set(SDL2_DIR ${web_prefix}/lib/cmake/SDL2 CACHE PATH "SDL2 built for WebAssembly" FORCE)

# FreeType's static library needs libpng and zlib after it, which CMake's FindFreetype leaves out.
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES PNG::PNG ZLIB::ZLIB)

# Only the header folders of the header-only packages, not the whole of /usr/include, whose C
# library headers are the host's.
set(native_headers ${CMAKE_BINARY_DIR}/native-headers)
file(MAKE_DIRECTORY ${native_headers})
foreach(folder glm nlohmann spdlog fmt tweeny CLI)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${native_headers}/${folder} SYMBOLIC)
endforeach()

function(wallsmash_web_headers name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${native_headers})
endfunction()
wallsmash_web_headers(glm::glm)
wallsmash_web_headers(nlohmann_json::nlohmann_json)
wallsmash_web_headers(fmt::fmt)
wallsmash_web_headers(CLI11::CLI11)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
wallsmash_web_headers(spdlog::spdlog)
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_COMPILE_DEFINITIONS SPDLOG_FMT_EXTERNAL
    INTERFACE_LINK_LIBRARIES fmt::fmt)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# stb's implementations, which natively come compiled in Debian's libstb.
if(EXISTS /usr/include/stb)
    file(CREATE_LINK /usr/include/stb ${native_headers}/stb SYMBOLIC)
    add_library(wallsmash_web_stb STATIC ${CMAKE_SOURCE_DIR}/cmake/web/StbImplementations.cpp)
    target_include_directories(wallsmash_web_stb SYSTEM PRIVATE ${native_headers})
    target_compile_options(wallsmash_web_stb PRIVATE -w)
    set(STB_LIB wallsmash_web_stb)
endif()

# OpenGL ES 3.0 is WebGL2 in the browser.
add_library(wallsmash_webgl2 INTERFACE)
target_link_options(wallsmash_webgl2 INTERFACE -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2)
set(GLESV2_LIB wallsmash_webgl2)

# What the toolchain's C++ library lacks, in front of it.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/compat)
# Its coroutines are the experimental ones, which clang 14 warns of at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Failures are exceptions, as natively; the memory grows as levels load.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
