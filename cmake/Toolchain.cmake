set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave out the fields whose defaults they want, hence the one exception.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pipe)
# g++ 12 raises these inside the standard library's own headers once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
# A link takes one thread, as a compilation does, so that a build's jobs are the cores it takes; on one thread the
# largest program still links in a third of a second.
add_link_options(-fuse-ld=mold LINKER:--as-needed LINKER:--threads=1)

set(TOVALUND_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TOVALUND_SANITIZE)
    add_compile_options(-fsanitize=${TOVALUND_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # At a fixed address a program starts without relocating the sanitizers' tables, once for every test.
    add_link_options(-fsanitize=${TOVALUND_SANITIZE} -no-pie)
    add_library(sanitizer-defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    link_libraries($<TARGET_OBJECTS:sanitizer-defaults>)
endif()

# Paths are hashed relative to the source folder, so that every work tree shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    # No -fpch-deps: it copies into each dependency file the headers that a precompiled header was made from, by the
    # paths of the tree that made it, and a header that the cache handed over was made in another tree. Each object
    # depends on its precompiled header in the build, and the cache hashes that header whole, so neither needs the list.
    add_compile_options(-fpch-preprocess)
endif()
