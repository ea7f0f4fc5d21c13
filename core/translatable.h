#pragma once

// Marks an English text where it is defined. lupdate reads the mark as QT_TRANSLATE_NOOP
// (ui/translations/lupdate.cmake), so the catalogue is kept from the sources while the core
// includes nothing of Qt. The context is always "Ampacity", the one every face looks its texts
// up in, and a "//:" comment just above the mark is the translator's note.
//
// lupdate takes every hex digit after \u into the escape: a degree sign before "C" is written
// as itself ("30°C"), and a \u escape before another hex digit ends its literal
// ("or\u00A0" "Cable"). scripts/lint finds one written otherwise.
#define AMPACITY_TEXT(context, text) text
