# SPDX-License-Identifier: GPL-3.0-or-later
# Release and RelWithDebInfo builds are hardened as Debian builds its
# packages (dpkg-buildflags with hardening=+all): on Linux, fortified string
# and memory functions, a stack protector, stack clash protection, control
# flow protection where the processor has it, format strings checked, and a
# position-independent program with its relocations read-only before main
# (full RELRO, -z now); tarvex.exe gets the stack protector beside the ASLR
# and NX it has from the linker. The Debug build, the sanitizers' and the
# fuzzers' (a project of their own) stay as they are.
#
# The flags go in front of CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, which
# start from the environment's CXXFLAGS and LDFLAGS: a packager's own flags
# come later on the command line and win.
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$" OR EMSCRIPTEN)
  return()
endif()
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

if(WIN32)
  set(tarvexWanted -fstack-protector-strong)
  set(tarvexLinkWanted)
else()
  # At -O2 or above (both build types), -U first: a compiler that fortifies
  # by itself is not told twice.
  set(tarvexWanted -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                   -fstack-clash-protection -fcf-protection -Wformat -Werror=format-security)
  set(tarvexLinkWanted -Wl,-z,relro -Wl,-z,now)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
endif()

# -Werror=format-security is only accepted beside -Wformat.
set(CMAKE_REQUIRED_FLAGS -Wformat)
set(tarvexHardening)
foreach(flag IN LISTS tarvexWanted)
  string(MAKE_C_IDENTIFIER "TARVEX_CXX_ACCEPTS${flag}" accepted)
  check_cxx_compiler_flag(${flag} ${accepted})
  if(${accepted})
    list(APPEND tarvexHardening ${flag})
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)
set(tarvexLinkHardening)
foreach(flag IN LISTS tarvexLinkWanted)
  string(MAKE_C_IDENTIFIER "TARVEX_LINKER_ACCEPTS${flag}" accepted)
  check_linker_flag(CXX ${flag} ${accepted})
  if(${accepted})
    list(APPEND tarvexLinkHardening ${flag})
  endif()
endforeach()

list(JOIN tarvexHardening " " tarvexHardening)
list(JOIN tarvexLinkHardening " " tarvexLinkHardening)
string(STRIP "${tarvexHardening} ${CMAKE_CXX_FLAGS}" CMAKE_CXX_FLAGS)
string(STRIP "${tarvexLinkHardening} ${CMAKE_EXE_LINKER_FLAGS}" CMAKE_EXE_LINKER_FLAGS)
