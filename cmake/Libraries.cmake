find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Debian keeps the headers of most libraries on the default path. The others are named here once for all targets,
# because targets that share a precompiled header must share their flags.
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_mixer x11 egl glesv2 bullet freetype2 harfbuzz fontconfig stb libcurl)
pkg_check_modules(COMMON REQUIRED fmt pugixml openssl zlib)
pkg_check_modules(BAKER REQUIRED yaml-cpp librsvg-2.0)
pkg_check_modules(TESTING REQUIRED gmock gtest)
pkg_check_modules(BENCHMARK REQUIRED benchmark)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)
list(APPEND PLATFORM_LIBRARIES Recast Detour DetourCrowd)

include_directories(SYSTEM ${PLATFORM_INCLUDE_DIRS} ${BAKER_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR} ${UTFCPP_INCLUDE_DIR})
include_directories(src tools tests)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL FMT_SHARED EGL_NO_X11)
