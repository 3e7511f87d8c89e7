# Everything taken from the system, as the one target gulpy-third-party. The packages are in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)
find_library(DATE_TZ_LIBRARY date-tz REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl x11 bullet openal freetype2 yaml-cpp liblzf zlib libcurl openssl cpp-httplib pugixml sqlite3 fmt xlsxwriter)
# Only the developer screens' own files see its headers.
pkg_check_modules(IMGUI REQUIRED imgui)
# The window bench drives a private X server.
pkg_check_modules(BENCH_X11 REQUIRED IMPORTED_TARGET x11 xtst)

add_library(gulpy-third-party INTERFACE)
target_link_libraries(gulpy-third-party INTERFACE PkgConfig::SYSTEM ${IMGUI_LINK_LIBRARIES} ${DATE_TZ_LIBRARY} Threads::Threads)
target_compile_definitions(gulpy-third-party INTERFACE USE_OS_TZDB=1 ONLY_C_LOCALE=1)
