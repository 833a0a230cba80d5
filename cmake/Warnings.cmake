# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of the project is compiled with: link
# tarvex::warnings (PRIVATE) to a target. GCC (and mingw-w64, which is GCC)
# and Clang (and emscripten's em++, which is Clang) take the same flags;
# MSVC its own. Only C++ sources get them, not a resource script. Warnings
# are errors in the test command (CMAKE_COMPILE_WARNING_AS_ERROR), not in a
# packager's build, where a newer compiler's new warning must not stop the
# game from building.
if(TARGET tarvex::warnings)
  return()
endif()
add_library(tarvex_warnings INTERFACE)
add_library(tarvex::warnings ALIAS tarvex_warnings)
target_compile_options(tarvex_warnings INTERFACE
  "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Wsign-conversion>"
  "$<$<COMPILE_LANG_AND_ID:CXX,MSVC>:/W4;/permissive->")
