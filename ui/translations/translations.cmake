# The French texts: kovrel-ampacity_fr.ts has the English texts as its sources, which lupdate
# finds where they are marked in the code, the core's among them (lupdate.cmake beside this
# file; scripts/lint fails when the file is not current), and their French, written in Qt
# Linguist or by hand. The build compiles it and puts it into the resource "translations" of
# ampacity_desktop as :/i18n/kovrel-ampacity_fr.qm.

set(_ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/kovrel-ampacity_fr.ts)
qt_add_lrelease(ampacity_desktop TS_FILES ${_ts_files} OPTIONS -silent
                QM_FILES_OUTPUT_VARIABLE _qm_files)

set(_qm_qrc_entries "")
foreach(_qm IN LISTS _qm_files)
  get_filename_component(_qm_name ${_qm} NAME)
  string(APPEND _qm_qrc_entries "    <file alias=\"${_qm_name}\">${_qm}</file>\n")
endforeach()
set(_qm_qrc ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
file(CONFIGURE OUTPUT ${_qm_qrc} @ONLY CONTENT
     "<RCC>\n  <qresource prefix=\"/i18n\">\n${_qm_qrc_entries}  </qresource>\n</RCC>\n")
qt_add_resources(_qm_resource_sources ${_qm_qrc})
target_sources(ampacity_desktop PRIVATE ${_qm_resource_sources})
