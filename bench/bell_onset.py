#!/usr/bin/python3
"""How late a bell sounds: the time from a lesson's second to the first audible sample of its
bell, on a PulseAudio null sink whose monitor is recorded; beside it the sound server's floor, a
bare paplay of the same file started at the same kind of second. Median of RUNS each.

The program runs on a copy of the data folder under libfaketime with a whole-second offset, so a
chosen real second is the break's 9:15:00 of the demo's Monday; it starts two seconds before, and
rings with a tone of its own (no codec's leading silence). The recording is read as it arrives and
each chunk time-stamped, so the onset's time is known to the recorder's few milliseconds of
latency, the same for both.

Usage: bench/bell_onset.py BELLS_PROGRAM DATA_FOLDER [RUNS]  (PULSE_SINK names the null sink)
"""
import calendar
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RATE = 48000
THRESHOLD = 1000  # of 32767: well above the null sink's silence, far below the tone
SINK = os.environ.get("PULSE_SINK", "bells")


class Recorder:
    """parecord of the sink's monitor, each chunk kept with the time it arrived."""

    def __init__(self):
        self.chunks = []
        self.process = subprocess.Popen(
            ["parecord", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=5", f"--device={SINK}.monitor"], stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        while True:
            data = self.process.stdout.read1(4096)
            if not data:
                return
            self.chunks.append((time.time(), data))

    def onset_after(self, moment):
        """The time of the first audible sample that arrived after `moment`, or None."""
        for arrived, data in self.chunks:
            if arrived < moment:
                continue
            samples = memoryview(data).cast("h") if len(data) % 2 == 0 else []
            for index, sample in enumerate(samples):
                if abs(sample) > THRESHOLD:
                    return arrived - (len(samples) - index) / RATE
        return None

    def stop(self):
        self.process.terminate()
        self.process.wait()


def next_second(ahead):
    return float(int(time.time()) + ahead)


def program_run(bells, data):
    # 09:15:00 of Monday 2026-12-07, the demo's first break, at a whole real second 2 s away.
    moment = next_second(3)
    bell = calendar.timegm(time.strptime("2026-12-07 09:15:00", "%Y-%m-%d %H:%M:%S"))
    offset = int(bell - moment - local_utc_offset())
    library = subprocess.run(["sh", "-c", "dpkg -L libfaketime | grep 'libfaketimeMT.so.1$'"],
                             capture_output=True, text=True, check=True).stdout.strip()
    env = dict(os.environ, LD_PRELOAD=library, FAKETIME=f"{offset:+d}",
               FAKETIME_DONT_FAKE_MONOTONIC="1")
    time.sleep(max(0.0, moment - 2 - time.time()))
    program = subprocess.Popen([bells], cwd=data, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(max(0.0, moment + 1.5 - time.time()))
    program.terminate()
    program.wait()
    return moment


def local_utc_offset():
    """Seconds the local clock is ahead of UTC now (the program reads local time)."""
    return -time.altzone if time.localtime().tm_isdst > 0 else -time.timezone


def paplay_run(tone):
    moment = next_second(2)
    time.sleep(max(0.0, moment - time.time()))
    subprocess.run(["paplay", f"--device={SINK}", tone], check=True)
    return moment


def measure(runs, one_run, recorder):
    delays = []
    for _ in range(runs):
        moment = one_run()
        time.sleep(0.3)
        onset = recorder.onset_after(moment - 0.5)
        if onset is not None:
            delays.append((onset - moment) * 1000)
    return delays


def main():
    bells, source = os.path.realpath(sys.argv[1]), sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    work = tempfile.mkdtemp()
    try:
        data = os.path.join(work, "data")
        shutil.copytree(source, data)
        tone = os.path.join(work, "tone.wav")
        subprocess.run(["sox", "-q", "-n", "-r", str(RATE), "-c", "1", "-b", "16", tone,
                        "synth", "0.5", "sine", "880", "vol", "0.5"], check=True)
        # The ring (not the voice) at full volume, with the tone for every event; no music.
        for event in ("begin", "peremena", "end", "warning"):
            os.makedirs(os.path.join(data, "sound", "2"), exist_ok=True)
            shutil.copy(tone, os.path.join(data, "sound", "2", event + ".mp3"))
        with sqlite3.connect(os.path.join(data, "data.bcs")) as settings:
            settings.execute("UPDATE Setting SET set_1 = '0' WHERE id = 6")
            settings.execute("UPDATE Setting SET set_2 = '100' WHERE id = 1")
            settings.execute("UPDATE Setting SET set_3 = '0' WHERE id = 1")
        recorder = Recorder()
        time.sleep(0.5)
        program = measure(runs, lambda: program_run(bells, data), recorder)
        floor = measure(runs, lambda: paplay_run(tone), recorder)
        recorder.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if len(program) < runs // 2 or not floor:
        print(f"bell onset: the bell was heard in {len(program)} of {runs} runs "
              f"(paplay {len(floor)}); FAIL")
        sys.exit(1)
    print(f"bell onset: {statistics.median(program):.0f} ms after the second, median of "
          f"{len(program)} (goal <= 150 ms); the sound server's floor, a bare paplay, "
          f"{statistics.median(floor):.0f} ms")


if __name__ == "__main__":
    main()
