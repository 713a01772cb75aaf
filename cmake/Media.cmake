# Window, GL, fonts, images and sound: the desktop front end's libraries, found once for every folder that
# uses them (render, audio, app and their tests).
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET GLOBAL SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET GLOBAL SDL2_mixer)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET GLOBAL stb)
# GL entry points are fetched through SDL at run time, so only the GLES 3 header is needed, not its library.
find_path(BRIMLOW_GLES3_INCLUDE_DIR GLES3/gl3.h REQUIRED)
