// The chronometer control's text, rewritten only when the time shown changes.
#include <windows.h>

#include "foundation/gstring.h"
#include "shell/chronos.h"
#include "shell/platform.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"

// 1 when the control exists and took the text.
static byte ecritchrono(const char* text) { return _hbtchrono && SetWindowTextA(_hbtchrono, text) ? 1 : 0; }

void affichronocourt() {
    static gstring grup;   // the text last written into the control
    if (!_avechrono) return;
    chronoachanger(grup, ecritchrono);
}
