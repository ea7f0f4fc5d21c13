# The window icon in every size a desktop asks for. The 32 px picture is drawn by hand in 256
# colours; the other sizes are rendered from the SVG at build time, so that at run time the
# program needs no SVG support. All of them go into the resource "icons" of ampacity_ui as
# :/icons/kovrel-ampacity-<N>.argb (raw pixels), window_icon.cpp gets the sizes as AMPACITY_ICON_SIZES, and
# the target ampacity_icons lists them (ICON_SIZES, and ICON_FILE_<N> for each size) for the
# install rules.

set(_icon_sizes 16 22 24 32 48 64 128 256)
set(_icon_source_dir ${CMAKE_CURRENT_SOURCE_DIR}/icons)
set(_icon_build_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(_icon_svg ${_icon_source_dir}/kovrel-ampacity.svg)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to render the icons")
endif()

# The window takes each size as raw pixels, made from the PNG at build time: decoding eight
# PNGs cost more at start-up than anything else the window does.
add_executable(icon_pixels ${_icon_source_dir}/icon_pixels.cpp)
target_link_libraries(icon_pixels PRIVATE Qt6::Gui)

set(_icon_qrc_entries "")
set(_icon_pngs "")
set(_icon_properties "")
foreach(_size IN LISTS _icon_sizes)
  if(_size EQUAL 32)
    set(_png ${_icon_source_dir}/kovrel-ampacity.png)
  else()
    set(_png ${_icon_build_dir}/kovrel-ampacity-${_size}.png)
    add_custom_command(
      OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_icon_build_dir}
      COMMAND ${RSVG_CONVERT} --width ${_size} --height ${_size} --output ${_png} ${_icon_svg}
      DEPENDS ${_icon_svg}
      COMMENT "Rendering the ${_size} px icon"
      VERBATIM)
  endif()
  set(_pixels ${_icon_build_dir}/kovrel-ampacity-${_size}.argb)
  add_custom_command(
    OUTPUT ${_pixels}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_icon_build_dir}
    COMMAND icon_pixels ${_png} ${_pixels}
    DEPENDS icon_pixels ${_png}
    COMMENT "Writing the ${_size} px icon's pixels"
    VERBATIM)
  list(APPEND _icon_pngs ${_png})
  list(APPEND _icon_pixel_files ${_pixels})
  list(APPEND _icon_properties ICON_FILE_${_size} ${_png})
  # Stored as they are, so the program reads them in place.
  string(APPEND _icon_qrc_entries
         "    <file alias=\"kovrel-ampacity-${_size}.argb\" compression-algorithm=\"none\">"
         "${_pixels}</file>\n")
endforeach()

set(_icon_qrc ${_icon_build_dir}/icons.qrc)
file(CONFIGURE OUTPUT ${_icon_qrc} @ONLY CONTENT
     "<RCC>\n  <qresource prefix=\"/icons\">\n${_icon_qrc_entries}  </qresource>\n</RCC>\n")
qt_add_resources(_icon_resource_sources ${_icon_qrc})
target_sources(ampacity_ui PRIVATE ${_icon_resource_sources})
string(REPLACE ";" "," _icon_size_list "${_icon_sizes}")
set_property(SOURCE window_icon.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             AMPACITY_ICON_SIZES=${_icon_size_list})
# One target renders the PNGs, so that no two targets run the same rule at once.
add_custom_target(ampacity_icons ALL DEPENDS ${_icon_pngs} ${_icon_pixel_files})
set_property(TARGET ampacity_icons PROPERTY ICON_SIZES ${_icon_sizes})
set_target_properties(ampacity_icons PROPERTIES ${_icon_properties})
add_dependencies(ampacity_ui ampacity_icons)
