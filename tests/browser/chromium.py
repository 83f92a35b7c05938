# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""Headless Chromium for the lesson page's tests and benchmark: screenshots, printing, and a
DevTools session over --remote-debugging-pipe. Debian's python3, standard library only."""

import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import tempfile

WINDOW = (1280, 1000)

# Keys other than letters: DevTools' code, Windows key code, and the text the key types.
KEYS = {
    "ArrowLeft": ("ArrowLeft", 37, None), "ArrowUp": ("ArrowUp", 38, None),
    "ArrowRight": ("ArrowRight", 39, None), "ArrowDown": ("ArrowDown", 40, None),
    "Home": ("Home", 36, None), "End": ("End", 35, None), "Space": ("Space", 32, " "),
    "Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, None), "Escape": ("Escape", 27, None),
}


def binary():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise SystemExit("chromium is not installed (scripts/install-dependencies.sh installs it)")


def base_arguments(profile, scale=1):
    # As root (CI) Chromium refuses to start without --no-sandbox; no display is needed.
    return [binary(), "--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
            "--no-first-run",
            "--no-default-browser-check", "--hide-scrollbars", "--mute-audio",
            "--user-data-dir=" + profile, "--window-size=%d,%d" % WINDOW,
            "--force-device-scale-factor=%g" % scale]


def run(arguments, timeout=120):
    with tempfile.TemporaryDirectory(prefix="quendrill-chromium-") as profile:
        full = base_arguments(profile) + arguments
        result = subprocess.run(full, capture_output=True, text=True, timeout=timeout)
        if result.returncode != 0:
            raise AssertionError("chromium failed: %s\n%s" % (" ".join(full), result.stderr))


def screenshot(url, out, scale=1):
    with tempfile.TemporaryDirectory(prefix="quendrill-chromium-") as profile:
        full = base_arguments(profile, scale) + ["--screenshot=" + out, url]
        result = subprocess.run(full, capture_output=True, text=True, timeout=120)
        if result.returncode != 0 or not os.path.exists(out):
            raise AssertionError("no screenshot of %s:\n%s" % (url, result.stderr))
    return read_png(out)


def print_to_pdf(url, out):
    run(["--print-to-pdf=" + out, "--no-pdf-header-footer", url])


class Picture:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])


def read_png(path):
    """The picture's pixels, read through ImageMagick (a dependency of the tests already)."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    width, height = int(size[0]), int(size[1])
    assert len(rgb) == 3 * width * height, path
    return Picture(width, height, rgb)


class DevTools:
    """One browser driven over --remote-debugging-pipe: we write on its fd 3, read its fd 4;
    messages are JSON ended by a NUL byte."""

    def __init__(self, scale=1):
        self.profile = tempfile.TemporaryDirectory(prefix="quendrill-chromium-")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def give_fds():
            # Raised above 4 first, so that the dup2 to 3 and 4 never lands on itself.
            r = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
            w = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
            os.dup2(r, 3)
            os.dup2(w, 4)

        self.process = subprocess.Popen(
            base_arguments(self.profile.name, scale) + ["--remote-debugging-pipe", "about:blank"],
            preexec_fn=give_fds, close_fds=False, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": page["targetId"], "flatten": True})["sessionId"]

    def _read_message(self):
        while b"\0" not in self.buffer:
            # A deadline against a browser that hangs, not a measure of speed.
            if not select.select([self.from_browser], [], [], 120)[0]:
                raise AssertionError("chromium sent nothing for 120 s")
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise AssertionError("chromium closed the DevTools pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read_message()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise AssertionError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for(self, method):
        for i, event in enumerate(self.events):
            if event.get("method") == method:
                return self.events.pop(i)
        while True:
            event = self._read_message()
            if event.get("method") == method:
                return event
            self.events.append(event)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise AssertionError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def press(self, key, code, key_code, text=None, modifiers=0):
        down = {"type": "keyDown", "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                "modifiers": modifiers}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", down)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": key_code,
                                             "modifiers": modifiers})

    def key(self, name, shift=False):
        """A key as a user presses it: one of KEYS' names, or a letter."""
        if len(name) == 1 and name.isalpha():
            letter = name.upper() if shift else name.lower()
            self.press(letter, "Key" + name.upper(), ord(name.upper()), letter, 8 if shift else 0)
        else:
            code, number, text = KEYS[name]
            self.press(" " if name == "Space" else name, code, number, text, 8 if shift else 0)

    def open(self, url):
        """Loads `url` and waits until its load event has fired (the page's script has run)."""
        self.call("Page.enable")
        # Through a blank page, so that an address differing only after "#" loads afresh.
        for address in ("about:blank", url):
            self.events = [e for e in self.events if e.get("method") != "Page.loadEventFired"]
            self.call("Page.navigate", {"url": address})
            self.wait_for("Page.loadEventFired")

    def viewport(self, width, height, scale=1, mobile=False):
        self.call("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})

    def wait_until(self, expression, limit_ms=10000):
        """The value of `expression` once it is truthy, checked on every animation frame; a
        failure if it never is (a deadline against hanging, not a measure of speed)."""
        return self.evaluate(
            "new Promise((done, fail) => { const end = performance.now() + %d;"
            " const look = () => { const v = (%s); if (v) { done(v); }"
            " else if (performance.now() > end) { fail(new Error('never: ' + %s)); }"
            " else { requestAnimationFrame(look); } }; look(); })"
            % (limit_ms, expression, json.dumps(expression)))

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                   "button": "left", "clickCount": 1})

    def screenshot(self, out):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(out, "wb") as f:
            f.write(base64.b64decode(data))
        return read_png(out)

    def print_pdf(self, out):
        data = self.call("Page.printToPDF", {"displayHeaderFooter": False})["data"]
        with open(out, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except AssertionError:
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)
        self.profile.cleanup()
