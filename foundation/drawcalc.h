// Colour tints, the text offset of rotated fonts and the whole-bitmap block rule, without any Windows call.
#pragma once

#include "foundation/basetypes.h"

// Colours are 0x00BBGGRR.
int clair(int c);        // light tint: c OR 0x999999
int fonce(int c);        // dark shade: c AND 0x777777
int nuancegris(short p); // grey of p per cent darkness: 0 white, 100 black

// Offset that centres a line of text of height h, written with escapement esc (tenths of a degree),
// vertically on its reference point: (0, h / 2), enlarged by 1.2 when esc is not a multiple of 900,
// then turned counter-clockwise by esc / 10 degrees when esc > 0. Screen use: x + offx, y - offy.
void decalagetexte(short h, short esc, short *offx, short *offy);

// A source block of 0 x 0 stands for the whole bitmap of bw x bh; any other size is kept as given.
void blocentier(int *w, int *h, int bw, int bh);
