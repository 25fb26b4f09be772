// Drives on Windows: existence and volume label through the volume-information query.
#include "foundation/directories.h"

#include <windows.h>

#include <cstring>

#include "foundation/heapstr.h"
#include "foundation/textsearch.h"

namespace {

// The root of the drive, "C:\" form; false for a character that is no letter.
bool racine(char letter, char* root) {
    char c = carmaju(letter);
    if (c < 'A' || c > 'Z') return false;
    root[0] = c;
    root[1] = ':';
    root[2] = '\\';
    root[3] = 0;
    return true;
}

}  // namespace

byte drivexiste(char letter) {
    char root[4];
    if (!racine(letter, root)) return 0;
    UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    BOOL ok = GetVolumeInformationA(root, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0);
    SetErrorMode(old);
    return ok ? 1 : 0;
}

char* drivename(char letter) {
    char root[4];
    char label[256];
    label[0] = 0;
    if (!racine(letter, root)) return heapnewvide();
    UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    BOOL ok = GetVolumeInformationA(root, label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
    SetErrorMode(old);
    label[sizeof label - 1] = 0;
    return heapnew(ok ? label : "");
}
