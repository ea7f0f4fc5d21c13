# Writes the WiX fragment that installs every file of a staged tree under INSTALLDIR, one
# component per file, in directories as the tree has them.
#
#   cmake -DSTAGE=<tree> -DOUTPUT=<files.wxs> -P make-wxs.cmake
#
# wixl takes only relative paths: sources are named from the tree's parent directory, where
# wixl is run.
# Ids are hashes of the paths, so the same tree gives the same fragment.

get_filename_component(_top "${STAGE}" NAME)
file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT _files)

function(_id kind path out)
  string(MD5 _hash "${path}")
  set(${out} "${kind}${_hash}" PARENT_SCOPE)
endfunction()

function(_directory_id dir out)
  if(dir STREQUAL "")
    set(${out} INSTALLDIR PARENT_SCOPE)
  else()
    _id(d "${dir}" _found)
    set(${out} ${_found} PARENT_SCOPE)
  endif()
endfunction()

set(_dirs "")
foreach(_file IN LISTS _files)
  get_filename_component(_dir "${_file}" DIRECTORY)
  while(NOT _dir STREQUAL "")
    list(APPEND _dirs "${_dir}")
    get_filename_component(_dir "${_dir}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES _dirs)
list(SORT _dirs)

set(_xml "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
string(APPEND _xml "<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n  <Fragment>\n")
foreach(_dir IN LISTS _dirs)
  get_filename_component(_parent "${_dir}" DIRECTORY)
  get_filename_component(_name "${_dir}" NAME)
  _directory_id("${_parent}" _parent_id)
  _directory_id("${_dir}" _dir_id)
  string(APPEND _xml "    <DirectoryRef Id=\"${_parent_id}\">"
                     "<Directory Id=\"${_dir_id}\" Name=\"${_name}\"/></DirectoryRef>\n")
endforeach()
set(_refs "")
foreach(_file IN LISTS _files)
  get_filename_component(_dir "${_file}" DIRECTORY)
  _directory_id("${_dir}" _dir_id)
  _id(c "${_file}" _component)
  _id(f "${_file}" _file_id)
  string(APPEND _xml "    <DirectoryRef Id=\"${_dir_id}\">\n"
                     "      <Component Id=\"${_component}\" Guid=\"*\" Win64=\"yes\">\n"
                     "        <File Id=\"${_file_id}\" KeyPath=\"yes\" Source=\"${_top}/${_file}\"/>\n"
                     "      </Component>\n    </DirectoryRef>\n")
  string(APPEND _refs "      <ComponentRef Id=\"${_component}\"/>\n")
endforeach()
string(APPEND _xml "  </Fragment>\n  <Fragment>\n    <ComponentGroup Id=\"ProgramFiles\">\n"
                   "${_refs}    </ComponentGroup>\n  </Fragment>\n</Wix>\n")
file(WRITE ${OUTPUT} "${_xml}")
