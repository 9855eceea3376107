#!/usr/bin/env python3
"""A stand-in for an attacker on the Linux side of a machine: waits for a
program to open a folder inside the watched one, then at once plants a link
(a Unix symbolic link, which Wine lists as a reparse point) in the watched
folder. What no Windows program can see, which folder another opens, inotify
tells. Prints "watching" once the watch is set, "planted" when done; ends
with 0 once planted, 1 when nothing was opened within the time allowed.

    link_planter.py WATCHED OPENED LINK TARGET [SECONDS]

WATCHED: the Unix folder watched; OPENED: the name of the folder inside it
whose opening triggers; LINK: the name the link gets in WATCHED; TARGET:
what the link holds (a path, as readlink shows it)."""
import ctypes
import os
import select
import struct
import sys
import time

IN_OPEN = 0x20
IN_ISDIR = 0x40000000
IN_CLOEXEC = 0o2000000
EVENT_HEADER = struct.Struct("iIII")  # wd, mask, cookie, name length


def events(fd: int, deadline: float):
    """(mask, name) of each event until the deadline."""
    while (left := deadline - time.monotonic()) > 0:
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            return
        data = os.read(fd, 64 * 1024)
        at = 0
        while at < len(data):
            _, mask, _, length = EVENT_HEADER.unpack_from(data, at)
            at += EVENT_HEADER.size
            name = data[at:at + length].rstrip(b"\0").decode("utf-8", "replace")
            at += length
            yield mask, name


def main(argv: list[str]) -> int:
    watched, opened, link, target = argv[:4]
    seconds = float(argv[4]) if len(argv) > 4 else 60
    libc = ctypes.CDLL(None, use_errno=True)
    fd = libc.inotify_init1(IN_CLOEXEC)
    if fd < 0 or libc.inotify_add_watch(fd, watched.encode(), IN_OPEN) < 0:
        print(f"no watch on {watched}: errno {ctypes.get_errno()}", flush=True)
        return 2
    print("watching", flush=True)
    for mask, name in events(fd, time.monotonic() + seconds):
        if mask & IN_ISDIR and name == opened:
            os.symlink(target, os.path.join(watched, link))
            print("planted", flush=True)
            return 0
    print(f"{opened} was not opened within {seconds:.0f} s", flush=True)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
