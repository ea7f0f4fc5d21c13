# The program's Windows resources: its icon, made from every size of the window icon, and its
# version information. A GUI program, so starting it opens no console.
enable_language(RC)
find_program(ICOTOOL icotool REQUIRED)

include(${PROJECT_SOURCE_DIR}/cmake/WindowsProduct.cmake)

# The large sizes as PNG, which Windows reads from Vista on; the small ones as bitmaps.
get_target_property(_icon_sizes ampacity_icons ICON_SIZES)
set(_icotool_args "")
set(_icon_pngs "")
foreach(_size IN LISTS _icon_sizes)
  get_target_property(_png ampacity_icons ICON_FILE_${_size})
  if(_size GREATER_EQUAL 256)
    list(APPEND _icotool_args --raw=${_png})
  else()
    list(APPEND _icotool_args ${_png})
  endif()
  list(APPEND _icon_pngs ${_png})
endforeach()
set(AMPACITY_ICO ${CMAKE_CURRENT_BINARY_DIR}/kovrel-ampacity.ico)
add_custom_command(
  OUTPUT ${AMPACITY_ICO}
  COMMAND ${ICOTOOL} --create --output=${AMPACITY_ICO} ${_icotool_args}
  DEPENDS ampacity_icons ${_icon_pngs}
  COMMENT "Making the program's .ico"
  VERBATIM)
add_custom_target(ampacity_ico DEPENDS ${AMPACITY_ICO})

set_property(TARGET ampacity_ico PROPERTY ICO_FILE ${AMPACITY_ICO})

# ampacity_windows_resources(TARGET VERSION): gives a program the icon and the version
# information of VERSION (major.minor.patch).
function(ampacity_windows_resources target version)
  string(REPLACE "." ";" _parts ${version})
  list(GET _parts 0 AMPACITY_VERSION_MAJOR)
  list(GET _parts 1 AMPACITY_VERSION_MINOR)
  list(GET _parts 2 AMPACITY_VERSION_PATCH)
  set(AMPACITY_VERSION ${version})
  get_target_property(AMPACITY_ICO ampacity_ico ICO_FILE)
  set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/app/windows/kovrel-ampacity.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})
  set_source_files_properties(${_rc} PROPERTIES OBJECT_DEPENDS ${AMPACITY_ICO})
  add_dependencies(${target} ampacity_ico)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON AMPACITY_ICO ${AMPACITY_ICO})
endfunction()

ampacity_windows_resources(kovrel-ampacity ${PROJECT_VERSION})
