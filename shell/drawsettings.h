// Drawing settings: the grid colours and their presets, the cell background and value-character rules,
// the current device, the pens and brushes of the rules pages and the highlight of a clicked hexagon.
#pragma once

#include "foundation/basetypes.h"
#include "shell/outputdevice.h"

// Grid colours (0x00BBGGRR), written only by the presets and read by the drawing passes.
extern int _griscontour;      // inner segments and outline of the figure
extern int _cjeutourcase;     // cell borders
extern int _grisinterne;      // holes of the figure, hexagon discs of modes 7 and 8
extern int _grisfondcase;     // cell fill
extern int _grischiffrefixe;  // given values
extern int _grischiffrejoue;  // played values
extern int _grisvingt;        // inactive scroll arrows
extern int _grispapier;       // light grey of the grey presets
extern int _grisquatvingt;    // dark grey of the grey presets

// Preset switches. _mainone is screen play (set by the mode change, which also clears the booklet and
// simulation flags); the print and bitmap output flags live with the output devices.
extern byte _mainone;
extern byte _travalivrets;
extern byte _travasimu;
extern byte _pourpresentation;
extern byte _journalout;
extern byte _grinoire;        // black grid
extern byte _grigrise;        // grey grid
extern byte _bleuchiffrok;    // blue values
extern byte _pasolencours;
extern byte _couverture;
extern byte _flableu;         // 1 from the start
extern byte _flagris;         // 1 from the start

// Colours last given to reglebrosse and to the pen setters; the rules-page texts use the pen colour.
extern int _reglebrocou;
extern int _reglecraycou;
// The devices were set up by the first paint; cleared when the main window is created.
extern byte _devoutok;
// The letters shown for the values 1 to 6 in letters mode.
extern const char* _alphajeu;
// Cell background help; nothing sets it.
extern byte _aidacceptees;
// Window centre recorded when the main window is created; nothing reads it.
extern short _xorigine;
extern short _yorigine;

// Colour presets.
void bonnesdemocouleurs();    // applied at every mode change
void grisoubleu();            // grey or blue, then bonnesdemocouleurs
void grisoubleubis();
void jeucouleurs();           // the parameter defaults' preset

// Fill colour of cell `cell` of slot `slot`: the help green on an empty cell where the current value is
// a candidate while help is on in screen play; colour otherwise (and for a slot or cell out of range).
int coulfondecase(short slot, short cell, int colour);
// Character drawn for value v in slot `slot`: letter v of _alphajeu in letters mode (1..6), else '0' + v.
char boncarac(short slot, short v);

// The current device becomes the window device at scale 1.0.
void bondevactu();
// Records the window centre in _xorigine, _yorigine.
void retourcentre();
// Pops a position record "keyword,x,y," or "xya,x,y,a," off the front of text; x and y are divided by
// max(divisor, 1); a is 0 unless the keyword is "xya" (ASCII case ignored).
void depilexya(short* x, short* y, short* a, short divisor, char* text);

// Device set-up from a device context (Windows build only).
void getalldevice(HDC dc);
void screeninfo(cladevout& device, HDC dc, const char* name);
void deviceinfo(HDC dc, const char* name);   // no effect
void traquinfo(HDC dc);                      // no effect

// Pens and brushes on the current device.
void reglebrosse(int colour);
void reglecrayon(short width, int colour);        // pixels
void reglecrayomilli(float width, int colour);    // millimetres

// Hexagon highlight on the current device: the outline around lattice point n of
// slot 0's grid, 1 mm wide; nothing outside 1..(hexagon count + 50).
void hexaplacer(short n, int colour);
// The hexagon (a circle in display mode 8) of the current grid's pixel size around the lattice point
// `path`, shifted by (x, y) mm or px; the size argument is not used.
void reglerivumm(short x, short y, const char* path, short size);
void reglerivupix(short x, short y, const char* path, short size);
// Draws built-in grid id in slot 1 on the current device with the print colours: cells of size mm, turned
// by angle, at (x, y) mm; novalues leaves the values out; the sixth argument is not read.
void reglegrille(short x, short y, short angle, const char* id, short size, short sixth, byte novalues);
