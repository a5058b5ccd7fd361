#!/usr/bin/env python3
"""A loopback relay between the client and the bundled service, for tests.

Each --map LISTEN=HOST:PORT opens a listener on 127.0.0.1:LISTEN (0 picks a
free port) that forwards to HOST:PORT. Bytes are held back --delay-ms in each
direction, so a round trip costs twice that, as on a long link; accepted
connections are counted. With --tls CERT KEY CA the relay also reads the
HTTP inside (it speaks TLS with the service's own certificate on the client
side and verifies the service against CA), so that it can lose the answer to
a chosen operation after the service has acted on it.

On start it prints "PORT <listen> <target>" for each map, then "READY".
Commands, one per line on standard input, or on the --control port when one
is given (each answered with one line):
  count               connections accepted so far, per map: "3 1 0"
  bytes               bytes delivered to the client so far, per map
  activity            "FIRST LAST": the monotonic clock when the first request
                      byte came in and when the last answer byte went out
  requests            requests seen so far (TLS mode), in order: "settings signin ..."; a
                      request of another method than GET is named with it: "HEAD/"
  placed              the same with the connection each came on and its place there,
                      both counted from 1: "HEAD/@1.1 settings@1.2 signin@2.1"
  timeline            each request as "TYPE@CONNECTION:IN-OUT", the monotonic clock when
                      it reached the bank and when its answer left it, in the order they came
  delay MS            hold bytes back MS in each direction from now on
  cut                 close every open connection
  refuse on|off       close new connections at once (an unreachable bank)
  lose TYPE [N]       the answer to the next N requests of operation TYPE (default 1)
                      is lost: the service acts, the client sees the connection end
  lose-after TYPE     the answers to the first request of TYPE and all after it are lost
  reset               clears counts, requests and rules
"""

import argparse
import asyncio
import ssl
import sys
import urllib.parse


class Relay:
    def __init__(self, delay_ms, log=False):
        self.delay = delay_ms / 1000.0
        self.log = log
        self.counts = []
        self.bytes = []
        self.first_in = None
        self.last_out = None
        self.requests = []
        self.placed = []
        self.timeline = []
        self.connections_seen = 0
        self.refusing = False
        self.lose = {}  # type -> remaining count
        self.lose_after = None
        self.losing_all = False
        self.writers = set()

    # --- plain TCP with a delay ---------------------------------------

    async def pipe(self, reader, writer, index=None):
        """Forwards one direction; `index` is the map's for the answers' direction."""
        loop = asyncio.get_running_loop()
        queue = asyncio.Queue()

        async def read():
            try:
                while True:
                    data = await reader.read(65536)
                    if self.log:
                        print("%.4f %s %s %d" % (loop.time(), id(writer) % 10000, "up" if index is None else "down",
                                                 len(data)), file=sys.stderr, flush=True)
                    if data and index is None and self.first_in is None:
                        self.first_in = loop.time()
                    await queue.put((loop.time() + self.delay, data))
                    if not data:
                        return
            except (ConnectionError, OSError):
                await queue.put((loop.time(), b""))

        async def write():
            try:
                while True:
                    due, data = await queue.get()
                    wait = due - loop.time()
                    if wait > 0:
                        await asyncio.sleep(wait)
                    if not data:
                        if writer.can_write_eof():
                            writer.write_eof()
                        return
                    writer.write(data)
                    await writer.drain()
                    if index is not None:
                        self.bytes[index] += len(data)
                        self.last_out = loop.time()
            except (ConnectionError, OSError):
                pass

        await asyncio.gather(read(), write())

    async def tcp_client(self, index, target, reader, writer):
        self.counts[index] += 1
        if self.refusing:
            writer.close()
            return
        try:
            up_reader, up_writer = await asyncio.open_connection(*target)
        except OSError:
            writer.close()
            return
        self.writers.update((writer, up_writer))
        try:
            await asyncio.gather(self.pipe(reader, up_writer), self.pipe(up_reader, writer, index))
        finally:
            for w in (writer, up_writer):
                self.writers.discard(w)
                w.close()

    # --- HTTP inside TLS ----------------------------------------------

    @staticmethod
    async def read_head(reader):
        head = await reader.readuntil(b"\r\n\r\n")
        return head

    @staticmethod
    async def read_body(reader, head, method):
        lines = head.decode("latin-1").split("\r\n")
        status = lines[0].split(" ")[1] if " " in lines[0] else ""
        if method == "HEAD" or status in ("204", "304"):
            return b""
        headers = {}
        for line in lines[1:]:
            if ":" in line:
                key, value = line.split(":", 1)
                headers[key.strip().lower()] = value.strip()
        if headers.get("transfer-encoding", "").lower() == "chunked":
            body = b""
            while True:
                size_line = await reader.readuntil(b"\r\n")
                body += size_line
                size = int(size_line.split(b";")[0].strip(), 16)
                chunk = await reader.readexactly(size + 2)
                body += chunk
                if size == 0:
                    return body
        length = int(headers.get("content-length", "0"))
        return await reader.readexactly(length)

    def answer_lost(self, operation):
        if self.losing_all:
            return True
        if self.lose_after is not None and operation == self.lose_after:
            self.losing_all = True
            return True
        left = self.lose.get(operation, 0)
        if left > 0:
            self.lose[operation] = left - 1
            return True
        return False

    async def http_client(self, target, server_ca, reader, writer):
        context = ssl.create_default_context(cafile=server_ca)
        try:
            up_reader, up_writer = await asyncio.open_connection(*target, ssl=context, server_hostname=target[0])
        except OSError:
            writer.close()
            return
        self.writers.update((writer, up_writer))
        self.connections_seen += 1
        connection = self.connections_seen
        served = 0
        loop = asyncio.get_running_loop()
        try:
            while True:
                try:
                    request = await self.read_head(reader)
                except (asyncio.IncompleteReadError, ConnectionError, OSError):
                    return
                line = request.split(b"\r\n", 1)[0].decode("latin-1")
                method = line.split(" ")[0]
                target_path = line.split(" ")[1] if " " in line else ""
                query = urllib.parse.urlsplit(target_path).query
                operation = ""
                for part in query.split("&"):
                    if part.startswith("type="):
                        operation = part[5:]
                        break
                if not operation:
                    operation = urllib.parse.urlsplit(target_path).path
                if method != "GET":
                    operation = method + operation
                served += 1
                self.requests.append(operation)
                self.placed.append("%s@%d.%d" % (operation, connection, served))
                entry = [operation, connection, loop.time(), None]
                self.timeline.append(entry)
                up_writer.write(request)
                await up_writer.drain()
                head = await self.read_head(up_reader)
                body = await self.read_body(up_reader, head, method)
                if self.answer_lost(operation):
                    return
                writer.write(head + body)
                await writer.drain()
                entry[3] = loop.time()
        except (asyncio.IncompleteReadError, ConnectionError, OSError, ssl.SSLError):
            return
        finally:
            for w in (writer, up_writer):
                self.writers.discard(w)
                w.close()

    # --- control ------------------------------------------------------

    def command(self, line):
        words = line.split()
        if not words:
            return ""
        name = words[0]
        if name == "count":
            return " ".join(str(c) for c in self.counts)
        if name == "requests":
            return " ".join(self.requests)
        if name == "placed":
            return " ".join(self.placed)
        if name == "timeline":
            return " ".join("%s@%d:%.4f-%s" % (op, conn, came, "lost" if left is None else "%.4f" % left)
                            for op, conn, came, left in self.timeline)
        if name == "bytes":
            return " ".join(str(b) for b in self.bytes)
        if name == "activity":
            return "%s %s" % (self.first_in, self.last_out)
        if name == "delay":
            self.delay = int(words[1]) / 1000.0
        elif name == "cut":
            for w in list(self.writers):
                w.close()
        elif name == "refuse":
            self.refusing = words[1] == "on"
        elif name == "lose":
            self.lose[words[1]] = int(words[2]) if len(words) > 2 else 1
        elif name == "lose-after":
            self.lose_after = words[1]
        elif name == "reset":
            self.counts = [0] * len(self.counts)
            self.bytes = [0] * len(self.bytes)
            self.first_in = self.last_out = None
            self.requests = []
            self.placed = []
            self.timeline = []
            self.lose = {}
            self.lose_after = None
            self.losing_all = False
            self.refusing = False
        else:
            return "unknown command"
        return "ok"


async def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--map", action="append", required=True, help="LISTEN=HOST:PORT")
    parser.add_argument("--delay-ms", type=int, default=0)
    parser.add_argument("--tls", nargs=3, metavar=("CERT", "KEY", "CA"))
    parser.add_argument("--control", type=int, help="a loopback port for commands (0 picks one)")
    parser.add_argument("--log", action="store_true", help="each piece read, with its time, on standard error")
    args = parser.parse_args()

    relay = Relay(args.delay_ms, args.log)
    servers = []
    lines = []
    for index, spec in enumerate(args.map):
        listen, target = spec.split("=")
        host, port = target.rsplit(":", 1)
        target = (host, int(port))
        relay.counts.append(0)
        relay.bytes.append(0)
        if args.tls:
            # The delayed, counted TCP stage in front of a TLS stage that reads the HTTP.
            server_context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            server_context.load_cert_chain(args.tls[0], args.tls[1])
            inner = await asyncio.start_server(
                lambda r, w, t=target: relay.http_client(t, args.tls[2], r, w), "127.0.0.1", 0, ssl=server_context)
            servers.append(inner)
            inner_target = ("127.0.0.1", inner.sockets[0].getsockname()[1])
        else:
            inner_target = target
        outer = await asyncio.start_server(
            lambda r, w, i=index, t=inner_target: relay.tcp_client(i, t, r, w), "127.0.0.1", int(listen))
        servers.append(outer)
        lines.append("PORT %d %s:%d" % (outer.sockets[0].getsockname()[1], host, target[1]))

    async def control_client(reader, writer):
        while True:
            line = await reader.readline()
            if not line:
                break
            writer.write((relay.command(line.decode()) + "\n").encode())
            await writer.drain()
        writer.close()

    if args.control is not None:
        control = await asyncio.start_server(control_client, "127.0.0.1", args.control)
        servers.append(control)
        lines.append("CONTROL %d" % control.sockets[0].getsockname()[1])
    for line in lines:
        print(line, flush=True)
    print("READY", flush=True)

    if args.control is not None:
        await asyncio.Event().wait()  # commands come by the control port until the relay is stopped
    loop = asyncio.get_running_loop()
    stdin = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(stdin), sys.stdin)
    while True:
        line = await stdin.readline()
        if not line:
            break
        print(relay.command(line.decode()), flush=True)
    for server in servers:
        server.close()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
