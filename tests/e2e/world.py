"""Everything one end-to-end test runs against, started fresh for each test:
an X server of its own (Xvfb), a D-Bus session bus with the accessibility bus
behind it, a stand-in notification service, the bundled bank service on free
loopback ports and the real wallet binary with a temporary HOME.

A test script calls `run(scenario)`; the scenario gets a `World` and drives
the wallet through `world.ui` (its accessibility tree) only."""

import argparse
import ctypes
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


PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36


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


def _die_with_parent():
    # A child that outlives a killed test would hold its display or ports.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _children(parent):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as stat:
                    if int(stat.read().rsplit(")", 1)[1].split()[1]) == parent:
                        found.append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    return found


def _start_time(pid):
    """When the process started, or None once it is gone or a zombie."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return None if fields[0] in ("Z", "X") else fields[19]
    except (OSError, IndexError):
        return None


class Adopted:
    """A process the test caused but did not fork (the session bus starts the
    accessibility bus and its registry), known by its id and start time so a
    reused id is never signalled."""

    def __init__(self, pid):
        self.pid = pid
        self.started = _start_time(pid)

    def poll(self):
        return None if self.started is not None and _start_time(self.pid) == self.started else 0

    def signal(self, number):
        if self.poll() is None:
            os.kill(self.pid, number)

    def wait(self, timeout):
        deadline = time.monotonic() + timeout
        while self.poll() is None:
            if time.monotonic() > deadline:
                raise subprocess.TimeoutExpired(str(self.pid), timeout)
            time.sleep(0.05)


class Processes:
    """Every process of the test, stopped in reverse order of start by its own
    id: its children each in a process group of its own, and adopted ones."""

    def __init__(self):
        self.children = []

    def start(self, name, argv, env, log_path=None, **kwargs):
        log = open(log_path, "ab") if log_path else subprocess.DEVNULL
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stderr=log,
                                   stdout=kwargs.pop("stdout", log), start_new_session=True,
                                   preexec_fn=_die_with_parent, **kwargs)
        self.children.append((name, process))
        return process

    def adopt(self, name, pid):
        if pid and all(process.pid != pid for _, process in self.children):
            self.children.append((name, Adopted(pid)))

    @staticmethod
    def _signal(process, number):
        if isinstance(process, Adopted):
            process.signal(number)
        else:
            os.killpg(process.pid, number)

    def stop(self, process, timeout=10.0):
        if process.poll() is not None:
            return
        try:
            self._signal(process, signal.SIGTERM)
            process.wait(timeout)
        except ProcessLookupError:
            return
        except subprocess.TimeoutExpired:
            try:
                self._signal(process, signal.SIGKILL)
                process.wait(5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                pass

    def stop_all(self):
        while self.children:
            _, process = self.children.pop()
            self.stop(process)
        self.reap_orphans()

    @staticmethod
    def reap_orphans(timeout=10.0):
        """The test is its processes' subreaper: what they left behind (web
        engine helpers, the accessibility bus) is now its child; kill and reap it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            left = [pid for pid in _children(os.getpid())]
            for pid in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                while os.waitpid(-1, os.WNOHANG)[0] > 0:
                    pass
            except ChildProcessError:
                return
            if not left:
                return
            time.sleep(0.05)


class World:
    SCREEN = "1024x800x24"

    def __init__(self, name, wallet, service, artefacts, invoice_delay=30, relay=False, wallet_args=()):
        self.name = name
        self.use_relay = relay
        self.relay_port = None
        self.wallet_args = list(wallet_args)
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
        signal.alarm(0)
        for number in (signal.SIGTERM, signal.SIGINT):
            signal.signal(number, signal.SIG_IGN)  # the clean-up runs to its end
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
        if self.use_relay:
            self._start_relay()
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
        for attempt in range(3):
            self.main_port, self.bitcoin_port, self.pocketcoin_port, self.site_port = free_ports(4)
            argv = [self.service_bin, "--data-dir", self.data_dir, "--auto-activate",
                    "--main-port", str(self.main_port), "--bitcoin-port", str(self.bitcoin_port),
                    "--pocketcoin-port", str(self.pocketcoin_port), "--site-port", str(self.site_port),
                    "--invoice-delay", str(self.invoice_delay), "--hash-iterations", "1000"]
            service = self.processes.start("service", argv, self.base_env,
                                           os.path.join(self.artefacts, "service.log"), stdout=subprocess.PIPE)
            try:
                self.ca_file = read_line(service.stdout, "CA: ", 60, "kestrova-service")
                return
            except Failure:
                # Another program may have taken a port between the look-up and the bind.
                if service.poll() is None or attempt == 2:
                    raise

    def _start_relay(self):
        """The loopback relay of tests/support between the wallet and the bank."""
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "relay.py")
        ports = (self.main_port, self.bitcoin_port, self.pocketcoin_port, self.site_port)
        # It reads the HTTP inside (with the service's own certificate), so
        # that it can lose the answer to a chosen operation.
        argv = [sys.executable, script, "--control", "0", "--log", "--tls",
                os.path.join(self.data_dir, "server.pem"), os.path.join(self.data_dir, "server-key.pem"),
                self.ca_file]
        for port in ports:
            argv += ["--map", f"0=localhost:{port}"]
        relay = self.processes.start("relay", argv, self.base_env, os.path.join(self.artefacts, "relay.log"),
                                     stdout=subprocess.PIPE)
        printed, deadline = b"", time.monotonic() + 30
        while b"READY\n" not in printed and time.monotonic() < deadline:
            ready, _, _ = select.select([relay.stdout.fileno()], [], [], 1.0)
            if ready:
                chunk = os.read(relay.stdout.fileno(), 4096)
                if not chunk:
                    break
                printed += chunk
        lines = printed.decode().splitlines()
        listening = [int(line.split()[1]) for line in lines if line.startswith("PORT ")]
        control = [int(line.split()[1]) for line in lines if line.startswith("CONTROL ")]
        if len(listening) != len(ports) or not control:
            raise Failure(f"the relay did not start: {printed!r}")
        self.relay_port = control[0]
        self.main_port, self.bitcoin_port, self.pocketcoin_port, self.site_port = listening

    def relay(self, command):
        """One command of the relay (see tests/support/relay.py) and its answer."""
        with socket.create_connection(("127.0.0.1", self.relay_port), timeout=10) as control:
            control.sendall(command.encode() + b"\n")
            answer = b""
            while not answer.endswith(b"\n"):
                chunk = control.recv(4096)
                if not chunk:
                    break
                answer += chunk
        return answer.decode().strip()

    def service_command(self, *args):
        """Runs a command of kestrova-service on the test's bank; its output."""
        done = subprocess.run([self.service_bin, *args, "--data-dir", self.data_dir], env=self.base_env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            raise Failure(f"kestrova-service {' '.join(args)} failed: {done.stdout}{done.stderr}")
        return done.stdout

    def _write_settings(self):
        """Points the wallet at the test's service through its own service.ini,
        in the temporary XDG_CONFIG_HOME."""
        config = os.path.join(self.base_env["XDG_CONFIG_HOME"], "kestrova")
        os.makedirs(config, mode=0o700, exist_ok=True)
        site = f"localhost:{self.site_port}"
        service_ini = os.open(os.path.join(config, "service.ini"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        with open(service_ini, "w", encoding="utf-8") as ini:
            ini.write("[service]\n"
                      f"host=localhost\nsite={site}\nprice_btc={site}\nprice_pkoin={site}\nfees_btc={site}\n"
                      f"ca_file={self.ca_file}\nmain_port={self.main_port}\n"
                      f"bitcoin_port={self.bitcoin_port}\npocketcoin_port={self.pocketcoin_port}\n")
        self.settings_path = os.path.join(self.home, "Documents", "kestrovabank.ini")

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
        self.wallet_env = env
        self.wallet = self.processes.start("wallet", [self.wallet_bin, *self.wallet_args], env,
                                           os.path.join(self.artefacts, "wallet.log"))
        # Looked for at once, so that a window destroyed and mapped anew later
        # shows as another window.
        self.first_windows = wait_for(lambda: self.wallet_windows() or not self.wallet_alive(),
                                      "the wallet's first window to be mapped", 120, interval=0.02)
        import ui  # the accessibility library connects at its first call, with the variables above
        self.ui = ui.Ui(self, self.wallet.pid)
        try:
            self.ui.wait_for_window()
        finally:
            for name, pid in self.ui.bus.helpers():
                self.processes.adopt(name, pid)

    # What a test uses

    def screenshot(self, step, trim=True):
        """The screen as a PNG; trimmed, the black margin around the wallet's
        windows is cut off, else screen coordinates stay valid in it."""
        self.steps += 1
        return self._capture(os.path.join(self.artefacts, f"{self.steps:02d}-{step}.png"), trim)

    def grab(self):
        """The whole screen as it is now as a PPM file, for a look that is no step of its own."""
        return self._capture(os.path.join(self.tmp, "grab.ppm"), False, ["-depth", "8"])

    def _capture(self, path, trim, options=()):
        cut = ["-trim", "+repage"] if trim else []
        subprocess.run(["import", "-display", self.display, "-window", "root", *cut, *options, path],
                       env=self.base_env,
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

    def wallet_windows(self):
        """The X ids of the wallet's mapped top-level windows."""
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.wallet.pid)],
                              env=self.base_env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=30)
        return sorted(int(line) for line in done.stdout.split())


def run(scenario, invoice_delay=30, relay=False, wallet_args=()):
    """Entry point of a test script: `script --wallet BIN --service BIN --artefacts DIR`."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--wallet", required=True)
    parser.add_argument("--service", required=True)
    parser.add_argument("--artefacts", required=True)
    parser.add_argument("--budget", type=int, default=240,
                        help="seconds before the test gives up and cleans up; below the runner's own timeout")
    args = parser.parse_args()
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    started = time.monotonic()

    def stop(number, _frame):
        reason = "ran out of its time budget" if number == signal.SIGALRM else f"got signal {number}"
        raise Failure(f"{name} {reason}")
    for number in (signal.SIGALRM, signal.SIGTERM, signal.SIGINT):
        signal.signal(number, stop)
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    signal.alarm(args.budget)
    try:
        with World(name, args.wallet, args.service, args.artefacts, invoice_delay, relay, wallet_args) as world:
            scenario(world)
    except Exception:
        traceback.print_exc()
        print(f"{name}: FAILED after {time.monotonic() - started:.0f} s; artefacts in "
              f"{os.path.join(args.artefacts, name)}", flush=True)
        sys.exit(1)
    print(f"{name}: passed in {time.monotonic() - started:.0f} s; screenshots in "
          f"{os.path.join(args.artefacts, name)}", flush=True)
