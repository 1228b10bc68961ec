"""What /proc tells of a running process: CPU time and memory."""
import glob
import re


def cpu_seconds(pid):
    """CPU time of every thread, to the nanosecond (the clock-tick figures of /proc/PID/stat
    are too coarse for an idle process)."""
    total = 0
    for schedstat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with open(schedstat) as stat:
            total += int(stat.read().split()[0])
    return total / 1e9


def memory_kib(pid, field="VmRSS"):
    """A memory figure of /proc/PID/status: VmRSS now, VmHWM the peak."""
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(field + r":\s+(\d+)", status.read()).group(1))
