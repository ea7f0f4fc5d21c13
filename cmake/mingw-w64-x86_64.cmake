# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the -posix threading model, which
# C++11 threads and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${_mingw}-strip CACHE FILEPATH "")

# Libraries and headers come only from the MinGW tree and what is added to CMAKE_PREFIX_PATH
# (the cross-built Qt); programs, such as the host's Qt tools, from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The cross-built Qt, from the environment so that CMake's own try-compiles see it too; its
# tools (moc, rcc, lrelease) are the build machine's Qt of the same version.
if(DEFINED ENV{AMPACITY_WINDOWS_QT})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{AMPACITY_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH $ENV{AMPACITY_WINDOWS_QT})
endif()
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
