"""What the cases stand on: a serial line, the screen, and the installed programs, all seen from outside."""

import os
import re
import secrets
import select
import shutil
import socket
import subprocess
import tempfile
import time
import tty
from contextlib import suppress
from pathlib import Path

from Xlib import X, display
from Xlib.error import XError
from Xlib.protocol.event import ClientMessage

PATIENCE = 30


class Failure(Exception):
    """The program did something that makes a figure meaningless."""


def require(condition, complaint):
    if not condition:
        raise Failure(complaint)


def wait_for(attempt, what, pause=0.05):
    """Repeats `attempt` until it returns something true, and returns that."""
    give_up = time.monotonic() + PATIENCE
    while not (result := attempt()):
        require(time.monotonic() < give_up, f"waited in vain for {what}")
        time.sleep(pause)
    return result


class Device:
    """The device's end of a pseudo-terminal. The other end is `path`."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        os.set_blocking(self.master, False)
        self.path = os.ttyname(self.slave)

    def close(self):
        os.close(self.master)
        os.close(self.slave)

    def write(self, data):
        rest = memoryview(data)
        while rest:
            try:
                rest = rest[os.write(self.master, rest) :]
            except BlockingIOError:
                require(select.select([], [self.master], [], PATIENCE)[1], "the reader stopped reading")

    def read(self, patience=PATIENCE):
        return os.read(self.master, 4096) if select.select([self.master], [], [], patience)[0] else b""


class Screen:
    """The X display, under a window manager."""

    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: self.property(self.root, "_NET_SUPPORTING_WM_CHECK"), "the window manager")

    def close(self):
        self.manager.terminate()
        self.manager.wait()

    def property(self, window, name):
        found = window.get_full_property(self.display.get_atom(name), X.AnyPropertyType)
        return found.value[0] if found and found.value else None

    def active_window(self):
        number = self.property(self.root, "_NET_ACTIVE_WINDOW")
        return number and self.display.create_resource_object("window", number)

    def maximised_window(self):
        window = self.active_window()
        with suppress(XError):  # The splash window may have gone since.
            return window and window.get_geometry().width == self.root.get_geometry().width and window

    def press(self, *keys):
        subprocess.run(["xdotool", "key", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "5", text], check=True)

    def shows(self, colour, x, y):
        """Whether a 0xRRGGBB colour is among the pixels about a point."""
        pixels = self.root.get_image(x, y, 16, 16, X.ZPixmap, 0xFFFFFF).data
        return colour.to_bytes(4, "little") in (pixels.encode() if isinstance(pixels, str) else pixels)

    def ping(self, window):
        """Waits until the window's event loop has answered a _NET_WM_PING, which it does to the root."""
        protocols, ping = map(self.display.get_atom, ("WM_PROTOCOLS", "_NET_WM_PING"))
        self.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        message = (32, [ping, X.CurrentTime, window.id, 0, 0])
        window.send_event(ClientMessage(window=window, client_type=protocols, data=message))
        self.display.flush()
        while True:
            while not self.display.pending_events():
                require(select.select([self.display], [], [], PATIENCE)[0], "the window does not answer")
            event = self.display.next_event()
            if event.type == X.ClientMessage and event.data[1][0] == ping:
                return


class Program:
    """One of the installed programs, in a copy of its folder, with settings of its own and a Device."""

    def __init__(self, installed, name, title, kept=b"", **settings):
        """`kept` is more of the settings file, after its own section."""
        self.device = Device()
        self.home = Path(tempfile.mkdtemp(prefix="orvandel-bench-"))
        self.folder = Path(shutil.copytree(installed, self.home / "program"))
        settings |= {"port": -1, "porttext": self.device.path}
        self.store = self.home / "Orvandel" / f"{title}.conf"
        self.store.parent.mkdir()
        own = "[settings]\n" + "".join(f"{key}={value}\n" for key, value in settings.items())
        self.store.write_bytes(own.encode() + kept)
        private = dict.fromkeys(("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"), self.home)
        # With no session bus named, the desktop's bus library would start one for the screen, which outlives the
        # program and writes into this folder while it is being removed.
        private["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={self.home / 'no-session-bus'}"
        screen = {key: os.environ[key] for key in ("DISPLAY", "XAUTHORITY")}
        self.process = subprocess.Popen([self.folder / name], env=private | screen, cwd=self.home)

    def __enter__(self):
        try:
            self.connect()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.device.close()
        shutil.rmtree(self.home)

    def cpu_seconds(self):
        """Of all its threads. The number is the one that clock_getcpuclockid() makes."""
        return time.clock_gettime(~self.process.pid << 3 | 2)

    def peak_mebibytes(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024


class Plotter(Program):
    """OrvandelV3, maximised and connected."""

    def __init__(self, installed, screen, kept=b""):
        super().__init__(installed, "OrvandelV3", "OrvandelV3", kept, autoconnect=1, echo_on=0)
        self.screen = screen

    def connect(self):
        # What is sent before the port is open is discarded.
        wait_for(lambda: self.tell("", "!SEND ready") or self.device.read(0.2), "the connection", pause=0)
        while self.device.read(0.5):
            pass
        self.window = wait_for(self.screen.maximised_window, "the main window")

    def tell(self, *lines):
        self.device.write("".join(line + "\r" for line in lines).encode())

    def ask(self, value, patience=PATIENCE):
        """The answer comes once everything sent before the question has been handled."""
        self.tell(f"!SEND {value}")
        answer = b""
        while not answer.endswith(b"\r"):
            answer += (piece := self.device.read(patience))
            require(piece, "no answer: the program has disconnected or hangs")
        return answer.decode().strip()


def pin(pid, cpus):
    """Keeps every thread of a process on these processors."""
    for thread in os.listdir(f"/proc/{pid}/task"):
        os.sched_setaffinity(int(thread), cpus)


def free_address():
    with socket.create_server(("127.0.0.1", 0)) as free:
        return free.getsockname()


def dial(address):
    """A client of a relay on this machine, once it listens."""
    client = socket.socket()
    wait_for(lambda: client.connect_ex(address) == 0, "the relay to listen")
    client.settimeout(PATIENCE)
    client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return client


class Relay:
    """Another program that relays a Device to a `client` over loopback, started with the device's path and the
    address that it is to listen on."""

    def __init__(self, command, quiet=False):
        self.device = Device()
        address = free_address()
        output = {"stdout": subprocess.DEVNULL} | ({"stderr": subprocess.DEVNULL} if quiet else {})
        self.process = subprocess.Popen(command(self.device.path, address), **output)
        try:
            self.client = dial(address)
        except BaseException:
            self.process.kill()
            self.process.wait()
            self.device.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.client.close()
        self.process.kill()
        self.process.wait()
        self.device.close()


class BareRelay(Relay):
    """bench/relay.c, built by bench/run."""

    def __init__(self, program):
        super().__init__(lambda path, address: [program, path, str(address[1])])


class Ser2net(Relay):
    """ser2net, on one raw TCP port. `program` is None where it is not installed."""

    program = shutil.which("ser2net", path=os.environ.get("PATH", "") + ":/usr/sbin")

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="orvandel-bench-")
        config = Path(self.folder.name) / "ser2net.yaml"

        def command(path, address):
            config.write_text(
                f"connection: &bench\n"
                f"  accepter: tcp,{address[0]},{address[1]}\n"
                f"  connector: serialdev,{path},115200n81,local\n"
                # It would wait a while for more bytes before it passed on what it had read, and read 64 bytes at
                # a time. These let it do its best, with the bare relay's buffers.
                f"  options:\n"
                f"    chardelay: false\n"
                f"    dev-to-net-bufsize: 65536\n"
                f"    net-to-dev-bufsize: 65536\n"
            )
            return [self.program, "-n", "-u", "-c", str(config), "-P", str(Path(self.folder.name) / "pid")]

        # It says on each start that it finds no service discovery, which does not matter here.
        super().__init__(command, quiet=True)

    def __exit__(self, *_):
        super().__exit__()
        self.folder.cleanup()


class Gateway(Program):
    """QvxGateway, connected and listening, with a `client` that has logged in over loopback."""

    def __init__(self, installed, screen):
        # It listens on every interface, so its password is one that nobody else knows.
        self.password = secrets.token_hex(16)
        super().__init__(installed, "QvxGateway", "QvxServer", defaultpassword=self.password)
        self.screen = screen

    def connect(self):
        screen = self.screen
        address = free_address()
        time.sleep(1)
        wait_for(screen.active_window, "the gateway's window")
        # Along the tab order: "Connect", the port number, "Listen".
        screen.press(*["Tab"] * 9, "space", "Tab", "Tab")
        screen.type(str(address[1]))
        screen.press("Tab", "Tab", "space")
        self.client = dial(address)
        self.client.sendall(self.password.encode())
        require(self.client.recv(100).startswith(b"Welcome"), "the gateway refused its password")
