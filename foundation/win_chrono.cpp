// The system tick count of the chronometers on Windows.
#include "foundation/chrono.h"

#include <windows.h>

unsigned int systemtickcount() { return GetTickCount(); }
