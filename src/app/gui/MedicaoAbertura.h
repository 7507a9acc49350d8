#pragma once
// With VV_MEDIR_ABERTURA=1 the program prints, when the login window is first shown,
// "ABERTURA <ms since main> ms <peak resident KiB> KiB" and ends at once with 0 (no backup,
// no question): how long and how much memory the start-up takes, for benchmarks.
#include <QElapsedTimer>

void instalarMedicaoAbertura(const QElapsedTimer& desdeMain);
// VmHWM of /proc/self/status in KiB (0 when unknown).
qint64 picoMemoriaResidenteKiB();
