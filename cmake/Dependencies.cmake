# Debian's libraries; apt-packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The engine decodes PNG and JPEG files with libpng and libjpeg itself, to read the size as its decoder does and to
# bound the work; SDL2_image draws SVG files and writes PNG and JPEG ones.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image libpng16 libjpeg glesv2 egl freetype2 openal sndfile libcurl libcrypto libbrotlidec libbrotlienc
    libutf8proc)
# Tests feed the system's event queue through it.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# Tests write with it the arithmetic coding of JPEG, which nothing else here writes.
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
# Only Engine verifies signatures; the tests of signatures do the group's arithmetic with it too.
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PROTOBUF REQUIRED IMPORTED_TARGET protobuf)
