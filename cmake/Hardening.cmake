# Debian's hardening flags for optimised builds: stack protector, _FORTIFY_SOURCE, format
# checks, RELRO with BIND_NOW, and PIE. They come from dpkg-buildflags, so they follow what
# the distribution builds its own packages with. Windows (PE) programs get the stack
# protector, _FORTIFY_SOURCE, format checks, ASLR and DEP instead.
#
# Sanitizer builds are left as they are: _FORTIFY_SOURCE's checked functions hide calls from
# the sanitizers' interceptors, and those builds are unoptimised anyway.
#
# Sets AMPACITY_HARDENED for single-configuration builds that get the flags.

set(AMPACITY_HARDENED_CONFIGS Release RelWithDebInfo)

set(_ampacity_sanitized FALSE)
foreach(_flags IN ITEMS CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
  if(" ${${_flags}} " MATCHES " -fsanitize=")
    set(_ampacity_sanitized TRUE)
  endif()
endforeach()

get_property(_ampacity_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(AMPACITY_HARDENED FALSE)
if(NOT _ampacity_sanitized AND NOT _ampacity_multi_config
   AND CMAKE_BUILD_TYPE IN_LIST AMPACITY_HARDENED_CONFIGS)
  set(AMPACITY_HARDENED TRUE)
endif()

if(NOT _ampacity_sanitized AND (AMPACITY_HARDENED OR _ampacity_multi_config))
  if(WIN32)
    # PE has no RELRO or BIND_NOW; its own: ASLR with 64-bit entropy and DEP. The stack
    # protector's checks live in libssp, which only the flag at link time brings in.
    set(_ampacity_CPPFLAGS "-D_FORTIFY_SOURCE=2")
    set(_ampacity_CXXFLAGS "-fstack-protector-strong -Wformat -Werror=format-security")
    set(_ampacity_LDFLAGS "-fstack-protector-strong -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat")
  else()
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    if(DPKG_BUILDFLAGS)
      foreach(_kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        # hardening=+all adds BIND_NOW, which Debian leaves out by default.
        execute_process(
          COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                  ${DPKG_BUILDFLAGS} --get ${_kind}
          OUTPUT_VARIABLE _ampacity_${_kind}
          OUTPUT_STRIP_TRAILING_WHITESPACE
          COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    else()
      # What Debian 12 gives, for machines without dpkg-dev.
      set(_ampacity_CPPFLAGS "-Wdate-time -D_FORTIFY_SOURCE=2")
      set(_ampacity_CXXFLAGS "-fstack-protector-strong -Wformat -Werror=format-security")
      set(_ampacity_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
    endif()
  endif()

  # The build type already picks the optimisation and debug levels, and the prefix maps name
  # the directory dpkg-buildflags ran in, which means nothing to this build.
  separate_arguments(_ampacity_compile UNIX_COMMAND "${_ampacity_CPPFLAGS} ${_ampacity_CXXFLAGS}")
  list(FILTER _ampacity_compile EXCLUDE
       REGEX "^-(O|g|ffile-prefix-map=|fdebug-prefix-map=|fmacro-prefix-map=)")
  separate_arguments(_ampacity_link UNIX_COMMAND "${_ampacity_LDFLAGS}")

  set(_ampacity_when "$<CONFIG:${AMPACITY_HARDENED_CONFIGS}>")
  string(REPLACE ";" "," _ampacity_when "${_ampacity_when}")
  add_compile_options("$<${_ampacity_when}:${_ampacity_compile}>")
  add_link_options("$<${_ampacity_when}:${_ampacity_link}>")
  string(REPLACE ";" " " _ampacity_shown "${_ampacity_compile};${_ampacity_link}")
  string(REPLACE ";" " and " _ampacity_configs "${AMPACITY_HARDENED_CONFIGS}")
  message(STATUS "Hardening ${_ampacity_configs} builds: ${_ampacity_shown}")

  if(NOT WIN32)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
endif()
