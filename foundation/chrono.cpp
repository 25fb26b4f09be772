// The chronometer durelapsed: intervals of the tick count banked as tenths and seconds, and its texts.
#include "foundation/chrono.h"

#include <climits>

#include "foundation/gstring.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

namespace {

ticksource currentsource = nullptr;

// A counter plus an amount, held at the int range: a saved time read from a file may be anything.
int addheld(int counter, long long amount) {
    // The sum is made in long long because an int addition could overflow before the limits are
    // tested.
    long long sum = (long long)counter + amount;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return (int)sum;
}

}  // namespace

unsigned int tickcount() { return currentsource ? currentsource() : systemtickcount(); }

void settickssource(ticksource source) { currentsource = source; }

durelapsed::durelapsed() { clear(); }

durelapsed::~durelapsed() { clear(); }

void durelapsed::clear() {
    starttick = lasttick = tickcount();
    secacc = tenthacc = 0;
    hours = minutes = seconds = days = 0;
    running = 0;
    hoursmode = 1;
    tenthsmode = 0;
    noseconds = 0;
}

void durelapsed::demarrer() {
    // Starting again while running banks the current interval first, so its whole tenths and
    // seconds are kept.
    if (running) suspendre();
    starttick = lasttick = tickcount();
    running = 1;
}

void durelapsed::suspendre() {
    if (!running) return;
    lasttick = tickcount();
    // From 4294967000 to 704 the difference is 1000, which banks 10 tenths and 1 second.
    unsigned int d = lasttick - starttick;   // unsigned: one wrap inside the interval is harmless
    tenthacc = addheld(tenthacc, d / 100);
    // Each counter rounds down by itself at every stop: two intervals of 1900 ms bank 38 tenths
    // but 2 seconds.
    secacc = addheld(secacc, d / 1000);
    running = 0;
}

void durelapsed::ajoutsec(int s) { secacc = addheld(secacc, s); }

// Widened before the negation, since the lowest int has no positive counterpart in int.
void durelapsed::retiredix(int n) { tenthacc = addheld(tenthacc, -(long long)n); }

int durelapsed::getsec() {
    if (!running) return secacc;
    lasttick = tickcount();
    return addheld(secacc, (lasttick - starttick) / 1000);
}

int durelapsed::getdix() {
    if (!running) return tenthacc;
    return addheld(tenthacc, (tickcount() - starttick) / 100);
}

// While running, success restarts the count of tenths, so repeated calls act as a periodic timer.
// When stopped, the tenths stay and the next call can succeed again.
byte durelapsed::yatildixsup(int n) {
    if (getdix() < n) return 0;
    if (running) {
        // The seconds of the interval just ended are not banked.
        starttick = lasttick = tickcount();
        tenthacc = 0;
    }
    return 1;
}

void durelapsed::enheures() {
    hoursmode = 1;
    tenthsmode = 0;
}

void durelapsed::enjours() {
    hoursmode = 0;
    tenthsmode = 0;
}

void durelapsed::endixiemes() {
    tenthsmode = 1;
    // With hoursmode 0, durecoulesec splits off days just as it does after enjours.
    hoursmode = 0;
}

void durelapsed::sansec() { noseconds = 1; }

void durelapsed::durecoulesec() {
    int t = getsec();
    seconds = (short)(t % 60);
    int m = (t - seconds) / 60;
    minutes = (short)(m % 60);
    int h = (m - minutes) / 60;
    if (hoursmode) {
        hours = h;
        days = 0;
    } else {
        hours = h % 24;
        days = (short)((h - hours) / 24);   // at most 24,855 days in an int of seconds
    }
}

void durelapsed::affiduresec(gstring& out) {
    durecoulesec();
    gstring units;
    if (!hoursmode && days > 0) units.set("jh");
    // The largest nonzero unit picks the detail: once there are hours, seconds are left out.
    units.cat(hours > 0 ? "hm" : minutes > 0 ? "ms" : "s");
    gstring text;
    if (ascpo(units.text, 'j') && days > 0) text.cat(vi(days), "j ");
    if (ascpo(units.text, 'h')) text.cat(vi(hours), "h ");
    if (ascpo(units.text, 'm')) text.cat(vi(minutes, 2), "mn");
    if (ascpo(units.text, 's') && !noseconds) text.cat(" ", vi(seconds, 2), "s");
    debute(text.text, "0");
    out.set(text.text);
}
