#!/usr/bin/python3
"""Gives an MSI made by wixl the same bytes at every build of the same content.

    settle-msi.py MSI UPGRADE_CODE SOURCE_DATE_EPOCH

wixl writes the time of the build as the package's creation and last-saved times, and a
random package code. The times become SOURCE_DATE_EPOCH; the package code becomes a name
derived from the upgrade code and everything else in the file, so it still changes whenever
the package does, as Windows Installer asks, and stays the same for the same bytes.
"""
import hashlib
import struct
import sys
import uuid

import olefile

SUMMARY = "\x05SummaryInformation"
PID_REVNUMBER = 9  # the package code
PID_CREATE_DTM = 12
PID_LASTSAVE_DTM = 13
VT_LPSTR = 30
VT_FILETIME = 64
# FILETIME counts 100 ns steps from 1601; Unix time counts seconds from 1970.
FILETIME_1970 = 116444736000000000


def properties(stream):
    """Offsets of each property's value in the summary stream's one section, by id."""
    (section_offset,) = struct.unpack_from("<I", stream, 44)
    (count,) = struct.unpack_from("<I", stream, section_offset + 4)
    found = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", stream, section_offset + 8 + 8 * i)
        found[pid] = section_offset + offset
    return found


def main(path, upgrade_code, epoch):
    ole = olefile.OleFileIO(path, write_mode=True)
    stream = bytearray(ole.openstream(SUMMARY).read())
    found = properties(stream)
    for pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM):
        offset = found[pid]
        (kind,) = struct.unpack_from("<I", stream, offset)
        if kind != VT_FILETIME:
            sys.exit(f"{path}: property {pid} is not a time")
        struct.pack_into("<Q", stream, offset + 4, FILETIME_1970 + epoch * 10**7)

    offset = found[PID_REVNUMBER]
    kind, length = struct.unpack_from("<II", stream, offset)
    if kind != VT_LPSTR or length < 39:
        sys.exit(f"{path}: no package code where one belongs")
    code = slice(offset + 8, offset + 8 + 38)
    stream[code] = b"{" + b"0" * 36 + b"}"
    ole.write_stream(SUMMARY, bytes(stream))
    ole.close()

    # Named by the file with its package code blanked, so the code cannot change its own name.
    with open(path, "rb") as msi:
        content = hashlib.sha256(msi.read()).hexdigest()
    package_code = uuid.uuid5(uuid.UUID(upgrade_code), "package " + content)
    stream[code] = ("{%s}" % str(package_code).upper()).encode("ascii")
    ole = olefile.OleFileIO(path, write_mode=True)
    ole.write_stream(SUMMARY, bytes(stream))
    ole.close()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))
