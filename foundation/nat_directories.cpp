// Drives in the native build: there are none, so no drive exists and none has a label.
#include "foundation/directories.h"

#include "foundation/heapstr.h"

byte drivexiste(char) { return 0; }
char* drivename(char) { return heapnewvide(); }
