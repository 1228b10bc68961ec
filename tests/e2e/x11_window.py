#!/usr/bin/python3
"""Looks at a top-level X window by its title, as a person at the screen would.

    x11_window.py wait TITLE SECONDS      exits 0 once a mapped window has this title
    x11_window.py size TITLE              prints "WIDTH HEIGHT"
    x11_window.py shot TITLE FILE.png     saves what the window shows
    x11_window.py close TITLE             asks the window to close, as its close button would
"""
import struct
import sys
import time
import zlib

from Xlib import X, Xatom, display, protocol


def find(dpy, title):
    def walk(window):
        try:
            children = window.query_tree().children
        except Exception:  # a window manager's frame may go while we look
            return None
        for child in children:
            try:
                name = child.get_full_property(dpy.intern_atom("_NET_WM_NAME"), 0)
                text = name.value.decode() if name else child.get_wm_name()
                if text == title and child.get_attributes().map_state == X.IsViewable:
                    return child
            except Exception:
                pass
            found = walk(child)
            if found:
                return found
        return None

    return walk(dpy.screen().root)


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def shot(dpy, window, path):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    write_png(path, geometry.width, geometry.height,
              rgb_rows(image.data, geometry.width, geometry.height))


def rgb_rows(data, width, height):
    """The rows of a 32-bit ZPixmap (blue, green, red, pad) as RGB bytes."""
    stride = len(data) // height
    rows = []
    for y in range(height):
        line = data[y * stride:y * stride + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return rows


def close(dpy, window):
    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    dpy.flush()


def main():
    command, title = sys.argv[1], sys.argv[2]
    dpy = display.Display()
    if command == "wait":
        deadline = time.time() + float(sys.argv[3])
        while time.time() < deadline:
            if find(dpy, title):
                return 0
            time.sleep(0.2)
        return 1
    window = find(dpy, title)
    if window is None:
        print(f"no window titled {title}", file=sys.stderr)
        return 1
    if command == "size":
        geometry = window.get_geometry()
        print(geometry.width, geometry.height)
    elif command == "shot":
        shot(dpy, window, sys.argv[3])
    elif command == "close":
        close(dpy, window)
    return 0


if __name__ == "__main__":
    sys.exit(main())
