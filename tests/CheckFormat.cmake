# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P CheckFormat.cmake: fails, naming
# the files, when a C++ file of the tree is not laid out as .clang-format says.
# Run by the test "format"; clang-format -i FILE... lays them out.
foreach(dir src tests bench fuzz packaging)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
  list(APPEND files ${found})
endforeach()
list(LENGTH files checked)

execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
                RESULT_VARIABLE status ERROR_VARIABLE diagnostics)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" lines
         "${diagnostics}")
  set(unformatted)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${line}")
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    list(APPEND unformatted ${name})
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  if(NOT unformatted)
    message(FATAL_ERROR "${CLANG_FORMAT} failed:\n${diagnostics}")
  endif()
  list(JOIN unformatted "\n  " names)
  message(FATAL_ERROR "Not laid out as .clang-format says (clang-format -i lays them out):\n  ${names}")
endif()
message(STATUS "${checked} C++ files laid out as .clang-format says")
