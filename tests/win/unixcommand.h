// Test helper under Wine: a Unix command started from the test, and a condition awaited until it holds.
#pragma once

#include <windows.h>

#include <string>

// Runs a Unix command line (Wine starts Unix programs too, from the current directory, but gives no process
// handle to wait on), then waits until the condition holds; false when it never does within 10 s. Links are
// made and removed this way: Wine's own calls make none, and remove a link's target instead of the link.
template <class Condition>
bool commandeunix(std::string ligne, Condition fait) {
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &ligne[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    if (pi.hThread) CloseHandle(pi.hThread);
    if (pi.hProcess) CloseHandle(pi.hProcess);
    for (int k = 0; k < 500 && !fait(); k++) Sleep(20);
    return fait();
}
