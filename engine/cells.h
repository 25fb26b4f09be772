// Cell and segment names on the lattice: normal forms, turns and mirrors of names, and shifts by a path.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/traducara.h"

// Letter maps, each filled on first use of its operation (ready flag beside it) and kept for the run.
extern clatraducara _rotavosoixante;    // 60 degrees counter-clockwise: "A" becomes "B"
extern clatraducara _rotavocentvingt;   // 120 degrees: "A" becomes "C"
extern clatraducara _rotavodemitour;    // half turn: "A" becomes "D"
extern clatraducara _symexaghoriz;      // mirror x to -x
extern clatraducara _symexagverti;      // mirror y to -y
extern byte _rotavosoixanteok;
extern byte _rotavocentvingtok;
extern byte _rotavodemitourok;
extern byte _symexaghorizok;
extern byte _symexagvertiok;

// Upper-cases every direction letter of the text and replaces it by the next one ("F" becomes "A"), in place.
void vorotasoixantescargot(char* text);

// Maps every direction letter of the name in place (lower case gives the upper-case result); not normalised.
void vorotagausoixante(char* name);
void vorotagaucentvingt(char* name);
void vorotacentquatrevingt(char* name);
void vosymethoriz(char* name);
void vosymetverti(char* name);

// Cells "P:XY". normafincase: letters after the colon sorted and the orientations ":BC", ":CD", ":DE", ":EF"
// rewritten onto ":AB" / ":AF"; the path is left as written.
void normafincase(gstring& out, const char* name);
// The normal cell name: compact path for mode "C", decompact for any other mode; a point gives its normal path.
void chemieuxcase(const char* mode, gstring& out, const char* name);
void chemieuxcasedec(gstring& out, const char* name);
void chemieuxcasedec(gstring& name);   // in place

// Segments "P:X": the endings ":D", ":E", ":F" rewritten to "D:A", "E:B", "F:C"; runs such as ":AAA" kept.
void normafinseg(gstring& out, const char* name);
void chemieuxseg(const char* mode, gstring& out, const char* name);
void chemieuxsegdec(gstring& out, const char* name);
void chemieuxsegdec(gstring& name);    // in place

// out = shift followed by name: the name moved by the path shift (not normalised).
void vodecalage(gstring& out, const char* name, const char* shift);
