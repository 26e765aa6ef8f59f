"""Times commands in turn, round after round (the order reversed every other round), so that a busy or drifting
machine slows them alike; prints each command's median in milliseconds and its ratio to the first command's.
Usage: interleaved.py [--stdin FILE] ROUNDS 'command one' 'command two' ...  (FILE: every command's input)"""
import statistics
import subprocess
import sys
import time

args = sys.argv[1:]
feed = b""
if args[0] == "--stdin":
    with open(args[1], "rb") as f:
        feed = f.read()
    args = args[2:]
rounds = int(args[0])
texts = args[1:]
commands = [c.split() for c in texts]
times = [[] for _ in commands]


def run(command):
    subprocess.run(command, input=feed, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


for c in commands:  # a throwaway first run of each
    run(c)
for r in range(rounds):
    order = range(len(commands)) if r % 2 == 0 else reversed(range(len(commands)))
    for i in order:
        start = time.perf_counter_ns()
        run(commands[i])
        times[i].append((time.perf_counter_ns() - start) / 1e6)
floor = statistics.median(times[0])
for text, t in zip(texts, times):
    print(f"{statistics.median(t):.3f} {statistics.median(t) / floor:.3f} {text}")
