// Probe program for the name-guard tests: records its start, runs the guard under the name "guardprobe", logs the result.
#include <windows.h>

#include <cstdio>

#include "foundation/gstring.h"
#include "foundation/startup.h"
#include "foundation/textsearch.h"
#include "foundation/win_startup.h"

namespace {
// One line appended to guard_log.txt of the current directory, closed at once (the guard may end the process).
void logline(const char* a, const char* b) {
    FILE* f = std::fopen("guard_log.txt", "ab");
    if (!f) return;
    std::fprintf(f, "%s%s\n", a, b);
    std::fclose(f);
}
}  // namespace

int main() {
    debutstandard("guardprobe");
    gstring actuel;
    nomexeactuel(actuel, _programmexe.text);
    gstring ligne;
    ligne.set(actuel.text, "|", _licommande.text);
    logline("start ", ligne.text);

    // "nowait=prog" and "nowait1=prog" start prog without waiting, with and without a command line;
    // this process must end there with code 0, so the exit code 3 below tells that it did not.
    gstring reste;
    reste.set(_licommande.text);
    if (debute(reste.text, "nowait1=")) {
        lanceprognowaitexit(reste.text);
        logline("not ended", "");
        return 3;
    }
    if (debute(reste.text, "nowait=")) {
        lanceprognowaitexit(reste.text, "started by nowait");
        logline("not ended", "");
        return 3;
    }

    DWORD t0 = GetTickCount();
    byte r = controlenomexe("guardprobe", 1);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d %lu", (int)r, (unsigned long)(GetTickCount() - t0));
    logline("guard ", buf);
    return 0;
}
