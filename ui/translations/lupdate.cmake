# Makes a catalogue current with the texts marked in the sources: lupdate reads the core's
# AMPACITY_TEXT (core/translatable.h) as QT_TRANSLATE_NOOP, and the window's own translate
# calls. It keeps every translation, adds a new text as unfinished, drops the entry of a text
# that is gone, and takes each translator's note from the "//:" comment above the text.
#   cmake [-DCATALOGUE=FILE] -P ui/translations/lupdate.cmake
# CATALOGUE is kovrel-ampacity_fr.ts beside this file unless given (scripts/lint gives a copy).
cmake_minimum_required(VERSION 3.16)

get_filename_component(_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT CATALOGUE)
  set(CATALOGUE "${CMAKE_CURRENT_LIST_DIR}/kovrel-ampacity_fr.ts")
endif()
# Debian's Qt 6 lupdate (qt6-l10n-tools) first: lupdate on the path may be Qt 5's.
find_program(LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(LUPDATE NAMES lupdate-qt6 lupdate)
if(NOT LUPDATE)
  message(FATAL_ERROR "lupdate not found: install qt6-l10n-tools")
endif()

# No line numbers and no entries kept for texts that are gone, so the file changes only when
# the texts do.
execute_process(
  COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -extensions h,cpp
          -tr-function-alias QT_TRANSLATE_NOOP+=AMPACITY_TEXT core ui app -ts "${CATALOGUE}"
  WORKING_DIRECTORY "${_root}"
  RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${_status})")
endif()
