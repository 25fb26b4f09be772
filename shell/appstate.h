// Application state shared by the shell's modules: the plain globals that several of them read or set.
#pragma once

#include "foundation/basetypes.h"

// Rules pages: the page shown, the first and the last.
extern short _reglepage;
extern short _reglepadeb;
extern short _reglepafin;
