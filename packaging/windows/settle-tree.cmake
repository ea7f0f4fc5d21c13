# Gives every file and folder of a staged tree the time SOURCE_DATE_EPOCH, and lists its files
# in one fixed order, for the zip: what the packages record of the tree is then the same at
# every build of the same sources.
#
#   cmake -DTREE=<tree> -DEPOCH=<seconds> -DLIST=<file> -P settle-tree.cmake
#
# The list names the files from the tree's parent, so that the zip holds the tree's folder.

get_filename_component(_top "${TREE}" NAME)
file(GLOB_RECURSE _entries LIST_DIRECTORIES true RELATIVE ${TREE} ${TREE}/*)
file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE ${TREE} ${TREE}/*)
list(SORT _files)
execute_process(COMMAND touch -h -d @${EPOCH} ${TREE} COMMAND_ERROR_IS_FATAL ANY)
foreach(_entry IN LISTS _entries)
  execute_process(COMMAND touch -h -d @${EPOCH} ${TREE}/${_entry} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(TRANSFORM _files PREPEND "${_top}/")
list(JOIN _files "\n" _lines)
file(WRITE ${LIST} "${_lines}\n")
