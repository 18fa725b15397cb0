"""The benchmark's cases and their targets. Start it through bench/run."""

import argparse
import os
import random
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import ExitStack
from functools import cache
from statistics import median

from rig import BareRelay, Device, Failure, Gateway, Plotter, Screen, Ser2net, pin, require, wait_for

# Four channels of noise over the plot's whole height: the most that there can be to draw.
noise = random.Random(1).getrandbits
LINES = [b"%d,%d,%d,%d" % (noise(10), noise(10), noise(10), noise(10)) for _ in range(1_000_000)]
FLOOD = b"\r".join(LINES) + b"\r"
RECORDS = 400_000
# The share of the bare relay's rate that the gateway carried from the device to the client before its writes
# went out at once, the median of three runs of this case with the relays on one processor (86 % to 100 %): it
# is not to fall below it.
GATEWAY_SHARE = 0.98
STAMP = re.compile(rb"[\d/]+ [\d:]+\.\d\d,\d+\.\d\d\d,[^,]*,")

CASES = {}


def case(function):
    """A case yields its rows: what was measured, the result, the target, and whether that is met."""
    CASES[function.__name__] = function
    return function


def plotter():
    return Plotter(options.installed, screen)


def record(program, points=RECORDS):
    """From here on, every data line is plotted, and logged with its stamp."""
    program.tell("!SPAN 0,1023", f"!PNTS {points}", "!FLSH ON", "!PLOT ON", "!TSMP ON", "!SAVD ON")
    program.ask("ready")


def check_log(program, lines):
    """Requires the data log to hold just these lines, each with its stamp, and then deletes it."""
    program.ask("(NAMD)")
    log = program.folder / "Data" / "SDat.txt"
    text, stamps = STAMP.subn(b"", log.read_bytes())
    require(stamps == len(lines) and text.splitlines() == lines, "the log does not hold every line")
    log.unlink()


def timed(action):
    start = time.perf_counter()
    action()
    return time.perf_counter() - start


def send_flood(program):
    program.device.write(FLOOD)
    require(int(program.ask("(DPOINT)")) > 0, "nothing was plotted")


@cache
def bare_seconds():
    """How long `head -c` takes to read the flood from a pseudo-terminal. Its best time, to flatter nobody."""
    device = Device()

    def once():
        reader = subprocess.Popen(["head", "-c", str(len(FLOOD)), device.path], stdout=subprocess.DEVNULL)
        time.sleep(0.1)
        return timed(lambda: (device.write(FLOOD), reader.wait()))

    seconds = min(once() for _ in range(9))
    device.close()
    return seconds


@case
def bare():
    rate = f"{len(LINES) / bare_seconds():,.0f} lines/s, {len(FLOOD) / bare_seconds() / 1e6:.0f} MB/s"
    yield "Bare reader (`head -c`) of a pseudo-terminal", rate, "", None


def flood_once(points):
    with plotter() as program:
        record(program, points)
        cpu = program.cpu_seconds()
        seconds = timed(lambda: send_flood(program))
        cpu = program.cpu_seconds() - cpu
        check_log(program, LINES)
        return seconds, cpu


@case
def flood():
    # In turns, so that a drift of the machine falls on both alike.
    rounds = [flood_once(RECORDS) + flood_once(4000) for _ in range(7)]
    large, large_cpu, small, _ = map(median, zip(*rounds))
    share = bare_seconds() / large
    yield (
        "Flood of 1,000,000 lines, plotted and logged, `!PNTS 400000`",
        f"{len(LINES) / large:,.0f} lines/s, {share:.1%} of bare, {large_cpu:.2f} s of CPU, none lost",
        "at least 2.5% of bare",
        share >= 0.025,
    )
    yield (
        "The same with `!PNTS 4000`",
        f"{len(LINES) / small:,.0f} lines/s; the large history costs {large / small:.2f} times as much",
        "at most 1.25 times",
        large / small <= 1.25,
    )


@case
def hold():
    with plotter() as program, ThreadPoolExecutor() as threads:
        record(program)
        sending = threads.submit(lambda: [send_flood(program) for _ in range(3)])
        waits = []
        while not sending.done():
            waits.append(timed(lambda: screen.ping(program.window)) * 1000)
            time.sleep(0.001)
        sending.result()
    result = f"{max(waits):.0f} ms, the slowest of {len(waits):,} pings"
    yield "Longest hold of the event loop in a flood", result, "at most 50 ms", max(waits) <= 50


def load_row(title, program, target, activity):
    cpu = program.cpu_seconds()
    seconds = timed(activity)
    load = (program.cpu_seconds() - cpu) / seconds
    return title, f"{load:.2%} of a core", f"at most {target * 100:g}%", load <= target


def steady_row(title, program, target):
    """Ten seconds of one line a millisecond, each written by itself."""
    lines = LINES[:10_000]

    def send():
        start = time.perf_counter()
        for number, line in enumerate(lines):
            time.sleep(max(0, start + number / 1000 - time.perf_counter()))
            program.device.write(line + b"\r")
        program.ask("done")

    record(program)
    row = load_row(title, program, target, send)
    check_log(program, lines)
    return row


@case
def steady():
    with plotter() as program:
        yield steady_row("1,000 lines/s, plotted and logged", program, 0.10)


@case
def dashboard():
    meters = range(10)
    routine = [
        "!MATH %m20 = [%m20,+,1]",
        "!MATH %m21 = [%m0,+,%m1]",
        "!MATH %m22 = [[%m2,-,%m3],*,0.5]",
        "!MATH %m23 = [%m21,/,2]",
        "!STAT Line %m20: %m23",
    ]
    with plotter() as program:
        (program.folder / "Macro" / "bench.vqm").write_text("\n".join(["DEFAULT:", *routine, "ENDMAC\n"]))
        program.tell(
            "!PPER 100,60",
            *(f"!POBJ oMeter.M{n}={n % 5 * 20},{40 - n // 5 * 20},20,20,0,1023,0,1023" for n in meters),
            "!POBJ oAnalog.C=" + "(;)\r".join(f"!POBJ M{n}=(AINVAL{n % 4})" for n in meters),
            *("!MATH %m20 = 0", "!DEFS bench", "!USED ON"),
        )
        row = steady_row("The same, with ten meters and a default routine of five lines", program, 0.25)
        require(program.ask("%m20") == "10000", "the routine did not run for every line")
        require(program.ask("(M4),(M5),(M6),(M7)").encode() == LINES[9999], "the meters were not set")
        yield row


@case
def idle():
    with plotter() as program:
        record(program)
        time.sleep(1)
        yield load_row("Connected and idle", program, 0.003, lambda: time.sleep(10))


@case
def memory():
    with plotter() as program:
        record(program)
        # So that the plot does not reach its end, and start again with an empty history.
        program.tell("!TMAX 600")
        peaks = []
        for _ in range(10):
            send_flood(program)
            program.tell("!DELD")
            peaks.append(program.peak_mebibytes())
    growth = peaks[-1] - peaks[0]
    yield "Peak memory with 400,000 records", f"{peaks[-1]:.0f} MiB", "at most 96 MiB", peaks[-1] <= 96
    yield "Its growth from 1,000,000 lines to 10,000,000", f"{growth:.1f} MiB", "under 2 MiB", growth < 2


@case
def history():
    """A redraw or an opening is over when the screen shows it, which a change of background tells."""
    backgrounds = {14: 0xFFFF00, 15: 0xFFFFFF}

    def until_shown(colour):
        wait_for(lambda: screen.shows(backgrounds[colour], 1380, 820), "the picture", pause=0.001)

    def redraw(colour):
        time.sleep(0.2)
        require(not screen.shows(backgrounds[colour], 1380, 820), "the background was there already")
        return timed(lambda: (program.tell(f"!COLR B{colour}"), until_shown(colour)))

    def save():
        return timed(lambda: (program.tell("!SAVP bench"), program.ask("saved")))

    def reopen():
        program.tell("!RSET")
        redraw(14)
        screen.press("ctrl+o")
        wait_for(lambda: screen.active_window() not in (None, program.window), "the file dialog")
        screen.type(str(program.folder / "Data" / "bench.plt"))
        seconds = timed(lambda: (screen.press("Return"), until_shown(15)))
        require(program.ask("(DPOINT)") == str(RECORDS), "the opened plot is not whole")
        return seconds

    with plotter() as program:
        # Stamped lines, so that the records lie across the whole width of the plot.
        program.tell("!SPAN 0,1023", "!TMAX 101", f"!PNTS {RECORDS + 1}", "!APDT OFF", "!PLOT ON", "!HISS")
        program.device.write(b"".join(b"!HISD 0.001,%s\r" % line for line in LINES[: RECORDS // 4]))
        require(program.ask("(DPOINT)") == str(RECORDS), "the history is not full")
        for title, target, times in (
            ("Redraw of 400,000 records, until it is on the screen", 0.1, map(redraw, (14, 15) * 5)),
            ("Saving them", 1, (save() for _ in range(3))),
            ("Opening them, until they are on the screen", 1, (reopen() for _ in range(3))),
        ):
            seconds = median(times)
            yield title, f"{seconds * 1000:.0f} ms", f"at most {target * 1000:.0f} ms", seconds <= target


def kept_values(count, digits):
    """A section of values that a macro has kept, of `count` lines."""
    return b"[user]\n" + b"".join(b"n%0*d=%05d\n" % (digits, n, n % 100_000) for n in range(count))


def save_row(title, lines, digits, instructions, last, target):
    """From the instructions until the device has its answer and the file holds the last name: the median of
    three, each with a program and a file of its own. The earlier copies took a minute over some."""
    patience = 600

    def once():
        with Plotter(options.installed, screen, kept_values(lines, digits)) as program:
            program.tell(*(f"!POBJ oMeter.M{n}={n % 10 * 10},{n // 10 * 10},10,10,0,1023,0,1023" for n in range(100)))
            program.ask("ready")
            size = program.store.stat().st_size

            def saved():
                program.tell(*instructions)
                program.ask("done", patience)
                give_up = time.monotonic() + patience
                while last not in program.store.read_bytes():
                    require(time.monotonic() < give_up, "the file was not saved")
                    time.sleep(0.001)

            return timed(saved), size

    seconds, size = map(median, zip(*(once() for _ in range(3))))
    title = f"{title}, into a file of {lines:,} lines ({size / 1e6:.1f} MB)"
    return title, f"{seconds * 1000:.0f} ms", f"at most {target * 1000:.0f} ms", seconds <= target


@case
def save():
    # The targets are what the release before the store wrote its file itself took here, 187 ms and 444 ms.
    yield save_row("`!SSET` of a plot of 100 objects, then `!SEND done`", 100_000, 5, ["!SSET bench"], b"\nylbl=", 0.19)
    new_names = [f"!SREG new{n},{n}" for n in range(200)]
    yield save_row("200 new names by `!SREG`", 260_000, 6, new_names, b"\nnew199=199", 0.45)


def relay_flood(relay, threads):
    """Seconds for the flood to cross from the device to the client."""
    received = bytearray(len(FLOOD))
    rest = memoryview(received)
    start = time.perf_counter()
    sending = threads.submit(relay.device.write, FLOOD)
    while rest:
        require(count := relay.client.recv_into(rest), "the relay hung up")
        rest = rest[count:]
    seconds = time.perf_counter() - start
    sending.result()
    require(received == FLOOD, "the relay changed the data")
    return seconds


def round_trip(relay):
    """One byte from the client to the device, which sends it back."""
    relay.client.sendall(b"?")
    relay.device.write(relay.device.read())
    require(relay.client.recv(100) == b"?", "the byte did not come back")


@case
def gateway():
    """The gateway beside a bare relay and, where it is installed, ser2net: each its own device and client, in
    turns, so that what else the machine does falls on all alike."""
    rounds, trips = 21, 2000
    # Where the scheduler puts each relay and the bench's threads changes a rate by half from one round to the
    # next, so every relay runs on one processor and the bench on two others.
    processors = sorted(os.sched_getaffinity(0))
    everywhere = set(processors)
    if len(processors) >= 3:
        os.sched_setaffinity(0, set(processors[-3:-1]))
    with ExitStack() as stack, ThreadPoolExecutor() as threads:
        stack.callback(os.sched_setaffinity, 0, everywhere)
        relays = {
            "gateway": stack.enter_context(Gateway(options.installed, screen)),
            "bare": stack.enter_context(BareRelay(options.relay)),
        }
        if Ser2net.program:
            relays["ser2net"] = stack.enter_context(Ser2net())
        if len(processors) >= 3:
            for relay in relays.values():
                pin(relay.process.pid, {processors[-1]})
        rates, times = ({name: [] for name in relays} for _ in range(2))
        for number in range(rounds):
            names = list(relays)
            for name in names[number % len(names) :] + names[: number % len(names)]:
                relay = relays[name]
                rates[name].append(len(FLOOD) / relay_flood(relay, threads) / 1e6)
                times[name].append(median(timed(lambda: round_trip(relay)) for _ in range(trips)) * 1000)
    rate = {name: median(values) for name, values in rates.items()}
    trip = {name: median(values) for name, values in times.items()}

    def measured(name, *others):
        """Its rate and its round trip, each followed by what it is beside the others'."""
        owners = {"bare": "the bare relay's", "ser2net": "ser2net's"}
        # A share of the bare relay's rate, a multiple of ser2net's.
        by_rate = [
            f"{rate[name] / rate[o]:.0%} of" if o == "bare" else f"{rate[name] / rate[o]:.1f} times" for o in others
        ]
        by_rate = [f"{words} {owners[o]}" for words, o in zip(by_rate, others)]
        by_trip = [f"{trip[name] / trip[o]:.2f} times {owners[o]}" for o in others]
        return ", ".join([f"{rate[name]:.0f} MB/s", *by_rate]), ", ".join([f"{trip[name]:.3f} ms", *by_trip])

    bare_rate, bare_trip = measured("bare")
    yield "Bare relay (`bench/relay.c`, epoll), device to client", bare_rate, "", None
    yield "Bare relay, median round trip of one byte", bare_trip, "", None

    rate_target = f"at least {GATEWAY_SHARE:.0%} of the bare relay's"
    trip_target = "at most 1.3 times the bare relay's"
    rate_met = rate["gateway"] / rate["bare"] >= GATEWAY_SHARE
    trip_met = trip["gateway"] / trip["bare"] <= 1.3
    if "ser2net" in relays:
        gateway_rate, gateway_trip = measured("gateway", "bare", "ser2net")
        rate_target += ", and 3 times ser2net's"
        trip_target += ", and ser2net's"
        rate_met &= rate["gateway"] / rate["ser2net"] >= 3
        trip_met &= trip["gateway"] <= trip["ser2net"]
    else:
        gateway_rate, gateway_trip = measured("gateway", "bare")
    yield "Gateway, device to client", gateway_rate, rate_target, rate_met
    yield "Gateway, median round trip of one byte", gateway_trip, trip_target, trip_met

    if "ser2net" in relays:
        ser2net_rate, ser2net_trip = measured("ser2net", "bare")
        yield "ser2net, device to client", ser2net_rate, "", None
        yield "ser2net, median round trip of one byte", ser2net_trip, "", None
    else:
        yield "ser2net", "not installed", "", None


def rows(names):
    for name in names:
        try:
            yield from CASES[name]()
        except Failure as failure:
            yield name, f"failed: {failure}", "", False


def print_table(names):
    """Returns whether every target was met."""
    verdicts = {None: "", True: "met", False: "**missed**"}
    all_met = True
    print("| Case | Measured | Target | |\n|---|---|---|---|")
    for title, result, target, met in rows(names):
        print(f"| {title} | {result} | {target} | {verdicts[met]} |", flush=True)
        all_met &= met is not False
    return all_met


if __name__ == "__main__":
    parser = argparse.ArgumentParser(usage="bench/run [case ...]")
    parser.add_argument("installed", help=argparse.SUPPRESS)
    parser.add_argument("relay", help=argparse.SUPPRESS)
    parser.add_argument("case", nargs="*", help=", ".join(CASES))
    options = parser.parse_args()
    if unknown := set(options.case) - set(CASES):
        parser.error("no such case: " + ", ".join(unknown))
    screen = Screen()
    try:
        sys.exit(0 if print_table(options.case or CASES) else 1)
    finally:
        screen.close()
