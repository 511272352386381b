# The toolchain of the web build: Debian's emscripten, with the libraries that scripts/web-deps builds for it.

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(BRINEWICK_WEB_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/prefix CACHE PATH "What scripts/web-deps built")
list(APPEND CMAKE_FIND_ROOT_PATH ${BRINEWICK_WEB_DEPS})
# Exceptions are how the game reports a broken file, so they are caught as on the desktop. This libc++ still has its
# coroutines under std::experimental, and says so at every use.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -Wno-deprecated-experimental-coroutine")
