"""Everything one end-to-end test runs against, started fresh for each test:
an X server of its own (Xvfb), a D-Bus session bus with the accessibility bus
behind it, a stand-in notification service, the bundled bank service on free
loopback ports and the real wallet binary with a temporary HOME.

A test script calls `run(scenario)`; the scenario gets a `World` and drives
the wallet through `world.ui` (its accessibility tree) only."""

import argparse
import json
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback


class Failure(AssertionError):
    pass


def wait_for(condition, what, timeout=60.0, interval=0.25):
    """Polls `condition` until it returns something true and returns that;
    errors raised while the window changes count as "not yet"."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Failure:
            raise
        except Exception as error:  # the tree changes under the query
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


def free_ports(count):
    sockets = []
    try:
        for _ in range(count):
            s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            s.bind(("127.0.0.1", 0))
            sockets.append(s)
        return [s.getsockname()[1] for s in sockets]
    finally:
        for s in sockets:
            s.close()


def read_line(stream, prefix, timeout, what):
    """Reads lines from a child's stdout until one starts with `prefix`."""
    deadline = time.monotonic() + timeout
    buffered = b""
    fd = stream.fileno()
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            break
        chunk = os.read(fd, 4096)
        if not chunk:
            break
        buffered += chunk
        for line in buffered.split(b"\n")[:-1]:
            text = line.decode(errors="replace")
            if text.startswith(prefix):
                return text[len(prefix):].strip()
    raise Failure(f"{what} did not print '{prefix}' within {timeout:.0f} s; it printed: {buffered[-500:]!r}")


class Processes:
    """Children of the test, each in a process group of its own, stopped in
    reverse order of start by their own ids."""

    def __init__(self):
        self.children = []

    def start(self, name, argv, env, log_path=None, **kwargs):
        log = open(log_path, "ab") if log_path else subprocess.DEVNULL
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stderr=log,
                                   stdout=kwargs.pop("stdout", log), start_new_session=True, **kwargs)
        self.children.append((name, process))
        return process

    def stop(self, process, timeout=10.0):
        if process.poll() is not None:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(5)

    def stop_all(self):
        for _, process in reversed(self.children):
            self.stop(process)


class World:
    SCREEN = "1024x800x24"

    def __init__(self, name, wallet, service, artefacts, invoice_delay=30):
        self.name = name
        self.wallet_bin = wallet
        self.service_bin = service
        self.artefacts = os.path.join(artefacts, name)
        self.invoice_delay = invoice_delay
        self.processes = Processes()
        self.steps = 0
        self.ui = None

    # Setting up

    def __enter__(self):
        shutil.rmtree(self.artefacts, ignore_errors=True)
        os.makedirs(self.artefacts)
        self.tmp = tempfile.mkdtemp(prefix=f"kestrova-e2e-{self.name}-")
        try:
            self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None and self.ui is not None:
            try:
                self.screenshot("failure")
                self.ui.dump_tree(os.path.join(self.artefacts, "failure-tree.txt"))
            except Exception:
                pass
        self.processes.stop_all()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def _start(self):
        self.home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "run")
        for folder in (self.home, runtime):
            os.makedirs(folder, mode=0o700)
        self.base_env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "LANG": "C.UTF-8",
        }
        self._start_display()
        self._start_bus()
        self._start_notifications()
        self._start_service()
        self._start_wallet()

    def _start_display(self):
        read_end, write_end = os.pipe()
        self.processes.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.SCREEN,
                                      "-nolisten", "tcp", "-noreset"],
                             self.base_env, os.path.join(self.artefacts, "xvfb.log"), pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = read_line(pipe, "", 30, "Xvfb")
        self.display = f":{number}"
        self.base_env["DISPLAY"] = self.display

    def _start_bus(self):
        bus = self.processes.start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   self.base_env, os.path.join(self.artefacts, "dbus.log"), stdout=subprocess.PIPE)
        self.bus_address = read_line(bus.stdout, "", 30, "dbus-daemon")
        self.base_env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        # The accessibility library reads both when it first connects.
        os.environ["DISPLAY"] = self.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def _start_notifications(self):
        self.notification_log = os.path.join(self.artefacts, "notifications.jsonl")
        open(self.notification_log, "w").close()
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fake_notifications.py")
        server = self.processes.start("notifications", [sys.executable, script, self.notification_log],
                                      self.base_env, os.path.join(self.artefacts, "notifications.log"),
                                      stdout=subprocess.PIPE)
        read_line(server.stdout, "ready", 30, "the notification stand-in")

    def _start_service(self):
        self.data_dir = os.path.join(self.tmp, "bank")
        self.main_port, self.bitcoin_port, self.pocketcoin_port, self.site_port = free_ports(4)
        argv = [self.service_bin, "--data-dir", self.data_dir, "--auto-activate",
                "--main-port", str(self.main_port), "--bitcoin-port", str(self.bitcoin_port),
                "--pocketcoin-port", str(self.pocketcoin_port), "--site-port", str(self.site_port),
                "--invoice-delay", str(self.invoice_delay)]
        service = self.processes.start("service", argv, self.base_env,
                                       os.path.join(self.artefacts, "service.log"), stdout=subprocess.PIPE)
        self.ca_file = read_line(service.stdout, "CA: ", 60, "kestrova-service")

    def service_command(self, *args):
        """Runs a command of kestrova-service on the test's bank; its output."""
        done = subprocess.run([self.service_bin, *args, "--data-dir", self.data_dir], env=self.base_env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            raise Failure(f"kestrova-service {' '.join(args)} failed: {done.stdout}{done.stderr}")
        return done.stdout

    def _write_settings(self):
        documents = os.path.join(self.home, "Documents")
        os.makedirs(documents, exist_ok=True)
        site = f"localhost:{self.site_port}"
        with open(os.path.join(documents, "kestrovabank.ini"), "w", encoding="utf-8") as ini:
            ini.write("[service]\n"
                      f"host=localhost\nsite={site}\nprice_btc={site}\nprice_pkoin={site}\nfees_btc={site}\n"
                      f"ca_file={self.ca_file}\nmain_port={self.main_port}\n"
                      f"bitcoin_port={self.bitcoin_port}\npocketcoin_port={self.pocketcoin_port}\n")
        self.settings_path = os.path.join(documents, "kestrovabank.ini")

    def _start_wallet(self):
        self._write_settings()
        env = dict(self.base_env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QTWEBENGINE_DISABLE_SANDBOX": "1",
            "QTWEBENGINE_CHROMIUM_FLAGS": "--no-sandbox --disable-gpu --disable-dev-shm-usage",
            "LIBGL_ALWAYS_SOFTWARE": "1",
        })
        self.wallet = self.processes.start("wallet", [self.wallet_bin], env,
                                           os.path.join(self.artefacts, "wallet.log"))
        import ui  # the accessibility library connects at its first call, with the variables above
        self.ui = ui.Ui(self, self.wallet.pid)
        self.ui.wait_for_window()

    # What a test uses

    def screenshot(self, step, trim=True):
        """The screen as a PNG; trimmed, the black margin around the wallet's
        windows is cut off, else screen coordinates stay valid in it."""
        self.steps += 1
        path = os.path.join(self.artefacts, f"{self.steps:02d}-{step}.png")
        cut = ["-trim", "+repage"] if trim else []
        subprocess.run(["import", "-display", self.display, "-window", "root", *cut, path], env=self.base_env,
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=60, check=True)
        return path

    def step(self, name, trim=True):
        """Ends a step: the accessibility checks of what is shown, then a screenshot."""
        started = time.monotonic()
        self.ui.audit(name)
        checked = time.monotonic() - started
        path = self.screenshot(name, trim)
        print(f"[{time.strftime('%H:%M:%S')}] {self.name}: {name} ({os.path.relpath(path, self.artefacts)}; "
              f"tree checked in {checked:.1f} s)", flush=True)
        return path

    def notifications(self):
        with open(self.notification_log, encoding="utf-8") as log:
            return [json.loads(line) for line in log if line.strip()]

    def wallet_alive(self):
        return self.wallet.poll() is None


def run(scenario, invoice_delay=30):
    """Entry point of a test script: `script --wallet BIN --service BIN --artefacts DIR`."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--wallet", required=True)
    parser.add_argument("--service", required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    started = time.monotonic()
    try:
        with World(name, args.wallet, args.service, args.artefacts, invoice_delay) as world:
            scenario(world)
    except Exception:
        traceback.print_exc()
        print(f"{name}: FAILED after {time.monotonic() - started:.0f} s; artefacts in "
              f"{os.path.join(args.artefacts, name)}", flush=True)
        sys.exit(1)
    print(f"{name}: passed in {time.monotonic() - started:.0f} s; screenshots in "
          f"{os.path.join(args.artefacts, name)}", flush=True)
