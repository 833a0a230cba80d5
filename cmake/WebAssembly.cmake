# SPDX-License-Identifier: GPL-3.0-or-later
# Settings of the WebAssembly build (emcmake cmake -S . -B build-web) that the
# page and the tests share.

# The driver's tests read its JSON lines back with nlohmann/json. It is
# header-only, and they need nothing else of the host: its package would put
# the whole of /usr/include on the include path, where the host's C library
# would stand before emscripten's. The headers alone are linked into the
# build tree instead.
if(TARVEX_BUILD_TESTS AND NOT TARGET nlohmann_json::nlohmann_json)
  find_path(TARVEX_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
            NO_DEFAULT_PATH REQUIRED)
  set(tarvexJsonDir ${CMAKE_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${tarvexJsonDir})
  file(CREATE_LINK ${TARVEX_NLOHMANN_JSON_INCLUDE}/nlohmann ${tarvexJsonDir}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                                ${tarvexJsonDir})
endif()

# Emscripten's JavaScript optimiser runs on node at link time and needs the
# acorn module. Debian's node-acorn puts it in /usr/share/nodejs, which only
# Debian's own node searches: for another node (nodesource's, say), the link
# is run with NODE_PATH pointing there.
find_program(TARVEX_NODE NAMES node nodejs REQUIRED)
execute_process(COMMAND ${TARVEX_NODE} -e "require('acorn')" RESULT_VARIABLE tarvexNoAcorn
                OUTPUT_QUIET ERROR_QUIET)
if(tarvexNoAcorn AND EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
elseif(tarvexNoAcorn)
  message(WARNING "node finds no acorn module: install node-acorn for emscripten's optimiser")
endif()
