# The precompiled headers hold library headers only, so no edit in this tree rebuilds them.
set(COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <concepts> <coroutine> <cstdint> <cstring> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/core.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp>
    <glm/gtc/quaternion.hpp>)

# A target's precompiled headers are compiled with none left from before, so that every tree can share them.
function(compile_headers_afresh name)
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        set_target_properties(${name} PROPERTIES
            CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/fresh-pch;${CMAKE_CXX_COMPILER_LAUNCHER}")
    endif()
endfunction()

function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    compile_headers_afresh(${name})
endfunction()

add_precompiled_header(common-pch ${COMMON_HEADERS})
add_precompiled_header(test-pch ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Every .cpp file in and below the current folder, apart from a program's main.cpp.
function(find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the current folder's sources, linked to the libraries that follow its name.
function(add_folder_library name)
    find_sources(sources)
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM common-pch)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A program of the current folder's main.cpp.
function(add_program name)
    add_executable(${name} main.cpp)
    target_precompile_headers(${name} REUSE_FROM common-pch)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
