# What Windows shows of the program: in its version information, the installer and
# Add/Remove Programs.
set(AMPACITY_PRODUCT_NAME "Kovrel Ampacity")
set(AMPACITY_PUBLISHER Kovrel)
set(AMPACITY_DESCRIPTION "Conductor ampacity lookup for the 2002 Canadian Electrical Code")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE _copyright REGEX "^Copyright \\(c\\) ")
string(REGEX REPLACE "^Copyright \\(c\\) " "" AMPACITY_COPYRIGHT "${_copyright}")
