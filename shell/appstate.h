// Application state shared by the shell's modules: the plain globals that several of them read or set.
#pragma once

#include "foundation/basetypes.h"

// Language of the messages and labels: 0 French, 1 English ("FR/EN" toggles it).
extern byte _globish;
