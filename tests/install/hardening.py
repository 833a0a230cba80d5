#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the program is hardened as Debian builds its packages, with
hardening-check (devscripts): every line must say yes, with two exceptions
that no build on this system can avoid, each checked in its stead:

- "Stack clash protection: unknown" is what hardening-check says of a
  program without a stack frame larger than a page, where the compiler has
  nothing to probe; it does not count it as a failure either.
- "Control flow integrity: no" when the C library's own start files (Scrt1.o,
  crti.o) carry no IBT and SHSTK property, as Debian 12's do: the linker then
  gives it to no program at all. The program's own code must then still
  start its functions with endbr64, which -fcf-protection puts there.

usage: hardening.py PROGRAM CXX
"""
import subprocess
import sys

PROGRAM, CXX = sys.argv[1:3]
PROPERTY = "x86 feature: IBT, SHSTK"


def run(args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def libc_start_files_have_cet():
    for name in ("Scrt1.o", "crti.o"):
        path = run([CXX, f"-print-file-name={name}"]).strip()
        if PROPERTY not in run(["readelf", "-n", path]):
            return False
    return True


def main():
    report = run(["hardening-check", PROGRAM])
    print(report)
    lines = [line.strip() for line in report.splitlines()[1:] if ":" in line]
    assert len(lines) >= 7, report
    for line in lines:
        name, verdict = (part.strip() for part in line.split(":", 1))
        if verdict.startswith("yes"):
            continue
        if name == "Stack clash protection" and verdict.startswith("unknown"):
            continue
        if name == "Control flow integrity" and not libc_start_files_have_cet():
            entries = run(["objdump", "-d", "--no-show-raw-insn", PROGRAM]).count("endbr64")
            assert entries > 100, f"only {entries} endbr64: the code is not built with -fcf-protection"
            print(f"Control flow integrity: the C library's start files lack {PROPERTY!r}; "
                  f"the program's code has {entries} endbr64")
            continue
        raise AssertionError(f"hardening-check: {line}")
    print("the program is hardened")


if __name__ == "__main__":
    main()
