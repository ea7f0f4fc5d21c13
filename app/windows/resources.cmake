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

set(_rc ${CMAKE_CURRENT_BINARY_DIR}/kovrel-ampacity.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kovrel-ampacity.rc.in ${_rc} @ONLY)
target_sources(kovrel-ampacity PRIVATE ${_rc})
set_source_files_properties(${_rc} PROPERTIES OBJECT_DEPENDS ${AMPACITY_ICO})
add_dependencies(kovrel-ampacity ampacity_ico)
set_target_properties(kovrel-ampacity PROPERTIES WIN32_EXECUTABLE ON AMPACITY_ICO ${AMPACITY_ICO})
