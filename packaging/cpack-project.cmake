# Read by cpack for each generator before it packs. The Debian package's Depends are worked out
# by dpkg-shlibdeps, which finds the binaries with file; without dpkg-shlibdeps CPack would
# still pack, with a Depends that names neither Qt nor the C and C++ libraries, and the
# package would install where the program cannot start.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  find_program(SHLIBDEPS_EXECUTABLE dpkg-shlibdeps)
  find_program(FILE_EXECUTABLE file)
  if(NOT SHLIBDEPS_EXECUTABLE OR NOT FILE_EXECUTABLE)
    message(FATAL_ERROR
      "dpkg-shlibdeps and file are needed to name the package's dependencies "
      "(apt-get install dpkg-dev file); no package was built")
  endif()
endif()
