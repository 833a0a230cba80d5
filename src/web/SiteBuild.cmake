# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker of the page: TEMPLATE with @BUILD@ replaced by
# the build's name, a hash of the site's files (those the worker keeps), to
# SITE/sw.js. Another build of any of them is another name, and so another
# cache; the same files are always the same name.
#
#   cmake -DSITE=dir -DTEMPLATE=sw.js -P SiteBuild.cmake
file(READ ${TEMPLATE} worker)
string(REGEX MATCH "const FILES = \\[[^]]*\\]" list "${worker}")
string(REGEX MATCHALL "'[^']+'" names "${list}")
set(hashes "")
foreach(quoted IN LISTS names)
  string(REPLACE "'" "" name "${quoted}")
  if(name STREQUAL "./")
    continue()
  endif()
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
endforeach()
string(SHA256 build "${hashes}${worker}")
string(SUBSTRING ${build} 0 16 build)
string(REPLACE "@BUILD@" ${build} worker "${worker}")
file(WRITE ${SITE}/sw.js.new "${worker}")
file(COPY_FILE ${SITE}/sw.js.new ${SITE}/sw.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/sw.js.new)
