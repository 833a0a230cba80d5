# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the finished .deb (CPACK_POST_BUILD_SCRIPTS). cpack writes
# the mode of each of the package's three ar members (debian-binary and the
# control and data archives) as the builder's umask made those files; each is
# set to 0644 in place, as dpkg-deb writes them. An ar member's header is 60
# bytes of text: the mode is 8 octal digits and spaces at byte 40, the size
# 10 decimal digits at byte 48; the member's data follow, padded to an even
# length.
set(modeField "${CPACK_TEMPORARY_DIRECTORY}/ar-member-mode")
file(WRITE "${modeField}" "100644  ")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" end)
  set(header 8) # after the magic "!<arch>\n"
  while(header LESS end)
    file(READ "${deb}" fields OFFSET ${header} LIMIT 60)
    string(SUBSTRING "${fields}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR mode "${header} + 40")
    execute_process(COMMAND dd "of=${deb}" bs=1 seek=${mode} count=8 conv=notrunc status=none
                    INPUT_FILE "${modeField}" COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
file(REMOVE "${modeField}")
