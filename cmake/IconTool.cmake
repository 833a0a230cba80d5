# SPDX-License-Identifier: GPL-3.0-or-later
# The program icon's files are written at build time by tarvex-icons
# (src/icons), a tool of the build machine. In a native build it is a target
# of this one; in a cross build (mingw-w64, emscripten) a project of its own,
# built with the build machine's compiler in icon-tool/. Either way:
#   TARVEX_ICON_TOOL          the command that writes the files
#   TARVEX_ICON_TOOL_DEPENDS  what a custom command that runs it depends on
if(NOT CMAKE_CROSSCOMPILING)
  add_subdirectory(${PROJECT_SOURCE_DIR}/src/icons ${PROJECT_BINARY_DIR}/src/icons EXCLUDE_FROM_ALL)
  set(TARVEX_ICON_TOOL $<TARGET_FILE:tarvex-icons>)
  set(TARVEX_ICON_TOOL_DEPENDS tarvex-icons)
  return()
endif()

include(ExternalProject)
set(tarvexIconTool ${PROJECT_BINARY_DIR}/icon-tool/icons/tarvex-icons)
ExternalProject_Add(tarvex-icon-tool
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/icons/host
  BINARY_DIR ${PROJECT_BINARY_DIR}/icon-tool
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=c++ -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
             -DTARVEX_VERSION=${PROJECT_VERSION}
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target tarvex-icons
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${tarvexIconTool})
set(TARVEX_ICON_TOOL ${tarvexIconTool})
set(TARVEX_ICON_TOOL_DEPENDS tarvex-icon-tool ${tarvexIconTool})
