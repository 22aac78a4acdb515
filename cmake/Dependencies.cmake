# Every library comes from a Debian package that scripts/packages.txt lists.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
# The C++ build of Lua raises its errors as exceptions, so destructors run.
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.1-c++)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
find_package(GTest REQUIRED)
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)

file(GLOB jdk_candidates /usr/lib/jvm/java-17-openjdk-*)
find_path(SORVANE_JDK include/jni.h PATHS ${jdk_candidates} ENV JAVA_HOME NO_DEFAULT_PATH REQUIRED)
add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${SORVANE_JDK}/include ${SORVANE_JDK}/include/linux)

# Debian's own interpreter: another python3 on the PATH would not see Debian's modules.
find_program(SORVANE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
