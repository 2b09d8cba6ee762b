# How layers, programs and tests are declared.

set(BREVANOR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# A program links each layer that it needs by name, because object libraries do not pass their objects on.
set(BREVANOR_LAYERS engine_core engine ecs platform model game)

# The headers of other people's that nearly every file reads, compiled once for all targets.
# No file relies on them: each still includes what it uses.
set(BREVANOR_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A layer is an object library, so that components which only a template names are still linked in.
function(brevanor_add_layer name)
    add_library(${name} OBJECT)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${BREVANOR_COMMON_HEADERS})
endfunction()

# Adds the .cpp files in and below the given folders (by default the current one) to a target.
function(brevanor_add_sources target)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(brevanor_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# A GoogleTest program made of the given FOLDERS and linked with the given LAYERS.
function(brevanor_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LAYERS")
    add_executable(${name})
    brevanor_add_sources(${name} ${arg_FOLDERS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LAYERS} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} PRIVATE ${BREVANOR_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    # Optimising test bodies costs minutes of compiling and saves nothing.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
