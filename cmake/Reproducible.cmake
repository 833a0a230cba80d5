# SPDX-License-Identifier: GPL-3.0-or-later
# Builds anyone can repeat bit for bit: the same source gives the same
# tarvex_*.deb, tarvex.exe and page wherever, whenever and by whomever it is
# built.
#
# The build's one date, TARVEX_SOURCE_DATE_EPOCH in seconds since 1970, is
# the source's, never the clock's: SOURCE_DATE_EPOCH when the environment
# sets it (as Debian's builders do); else the file SOURCE_DATE_EPOCH at the
# top of a release tarball, which scripts/release writes; else the date of the
# last commit. The .deb's archives carry it as every file's time, and
# tarvex.exe as the time stamp of its header.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TARVEX_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
elseif(EXISTS ${PROJECT_SOURCE_DIR}/SOURCE_DATE_EPOCH)
  file(STRINGS ${PROJECT_SOURCE_DIR}/SOURCE_DATE_EPOCH TARVEX_SOURCE_DATE_EPOCH LIMIT_COUNT 1)
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE TARVEX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE tarvexNoGitDate ERROR_QUIET)
    if(tarvexNoGitDate)
      set(TARVEX_SOURCE_DATE_EPOCH "")
    endif()
  endif()
endif()
if(NOT TARVEX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(WARNING "The source's date is unknown (no SOURCE_DATE_EPOCH, no SOURCE_DATE_EPOCH file, "
                  "no git history): the packages carry the time they were made")
  set(TARVEX_SOURCE_DATE_EPOCH "")
else()
  message(STATUS "The source's date: ${TARVEX_SOURCE_DATE_EPOCH}")
endif()

# No path of the build machine in what is built: the source and build
# directories are named . and build in the debugging information and in
# __FILE__. GCC tries the map given last first, so the directory inside the
# other comes last.
set(tarvexSourceMap "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
set(tarvexBinaryMap "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
string(FIND "${PROJECT_SOURCE_DIR}/" "${PROJECT_BINARY_DIR}/" tarvexSourceInBinary)
if(tarvexSourceInBinary EQUAL 0)
  add_compile_options(${tarvexBinaryMap} ${tarvexSourceMap})
else()
  add_compile_options(${tarvexSourceMap} ${tarvexBinaryMap})
endif()

# moc includes each header by its name on the include path (moc -p), not by
# its path relative to the build directory, which would differ with the
# places of the two directories and reach the debugging information.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# The linker of mingw-w64 writes SOURCE_DATE_EPOCH, when set, as the time
# stamp of a program's header instead of the time of the link.
if(WIN32 AND TARVEX_SOURCE_DATE_EPOCH AND NOT CMAKE_CXX_LINKER_LAUNCHER)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TARVEX_SOURCE_DATE_EPOCH})
endif()

# Directories that installing makes on its way get the same modes whatever
# the umask: the .deb's data archive lists them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
