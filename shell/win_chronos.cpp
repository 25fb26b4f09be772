// The chronometer control's text, rewritten only when the time shown changes.
#include <windows.h>

#include "foundation/gstring.h"
#include "shell/appstate.h"
#include "shell/buttons.h"
#include "shell/chronos.h"

void affichronocourt() {
    static gstring grup;   // the text last written into the control
    if (!_avechrono) return;
    if (chronoachanger(grup)) SetWindowTextA(_hbtchrono, grup.text);
}
