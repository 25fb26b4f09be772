// Play-state string of a grid: writing, reading and the replay queue of the first paint.
#include "engine/grid.h"

lichavo _listepossuval;
byte _integralencours = 0;
