# Cross-built for Windows: the tests, and the build-time tools of this project, run under wine
# through a wrapper that gives them this build's own wine prefix and finds Qt's and the
# compiler's DLLs.
find_program(WINE_PROGRAM wine REQUIRED)
find_program(WINESERVER_PROGRAM wineserver REQUIRED)
find_program(FLOCK_PROGRAM flock REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)

# The compiler's run-time DLLs, which Qt's DLLs and the programs of this build need, for the
# packaging and for wine's path. The stack protector's libssp is among them.
set(AMPACITY_MINGW_RUNTIME_DLLS "")
set(_ampacity_dll_dirs "")
foreach(_dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT EXISTS ${_path})
    message(FATAL_ERROR "The compiler has no ${_dll}")
  endif()
  file(REAL_PATH ${_path} _path)
  list(APPEND AMPACITY_MINGW_RUNTIME_DLLS ${_path})
  get_filename_component(_dir ${_path} DIRECTORY)
  list(APPEND _ampacity_dll_dirs ${_dir})
endforeach()
list(REMOVE_DUPLICATES _ampacity_dll_dirs)

set(AMPACITY_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
# As Windows paths, on wine's drive Z: (the whole file system).
set(AMPACITY_WINE_PATH "")
foreach(_dir IN ITEMS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${_ampacity_dll_dirs})
  string(REPLACE "/" "\\" _dir "Z:${_dir}")
  list(APPEND AMPACITY_WINE_PATH "${_dir}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
