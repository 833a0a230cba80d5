# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the files of FILES (a list), one after the other, to OUT, touched
# only when that changes it: the page's one style sheet from its parts.
#
#   cmake -DOUT=file "-DFILES=a;b" -P JoinFiles.cmake
set(joined "")
foreach(file IN LISTS FILES)
  file(READ ${file} text)
  string(APPEND joined "${text}")
endforeach()
file(WRITE ${OUT}.new "${joined}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
