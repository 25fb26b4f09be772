// The chronometer durelapsed on the millisecond tick count, and the tick source it reads.
#pragma once

#include "foundation/basetypes.h"

class gstring;

// The millisecond tick count, wrapping at 32 bits: GetTickCount on Windows, a steady clock elsewhere.
unsigned int systemtickcount();
// The tick count the chronometers read: the system's unless a source was set (tests drive the clock).
typedef unsigned int (*ticksource)();
unsigned int tickcount();
void settickssource(ticksource source);   // null puts the system's back

// Accumulates the time of any number of intervals, in whole tenths and whole seconds, each interval
// truncated on its own. Reading never stops it.
class durelapsed {
public:
    unsigned int starttick;   // tick count at which the running interval began
    unsigned int lasttick;    // tick count of the last reading
    int secacc;               // whole seconds of the finished intervals, and those added
    int tenthacc;             // whole tenths of the finished intervals
    int hours;                // the split made by durecoulesec; the hours of a long time pass 32,767
    short minutes;
    short seconds;
    short days;
    byte running;
    byte tenthsmode;          // set by endixiemes; nothing reads it
    byte hoursmode;           // 1: hours are not folded into days
    byte noseconds;           // 1: the text leaves the seconds out

    durelapsed();
    ~durelapsed();

    void clear();                 // stopped, nothing accumulated, default modes
    void demarrer();              // a running interval is banked first
    void suspendre();             // banks the running interval
    void ajoutsec(int s);
    void retiredix(int n);
    int getsec();                 // whole seconds, the running interval included
    int getdix();                 // whole tenths, the running interval included
    // 1 once n tenths have passed; a running chronometer then restarts its interval with no tenths.
    byte yatildixsup(int n);
    void enheures();
    void enjours();
    void endixiemes();
    void sansec();
    void durecoulesec();          // days, hours, minutes and seconds of getsec()
    void affiduresec(gstring& out);   // "1h 05mn", "5mn 07s", "7s"
};
