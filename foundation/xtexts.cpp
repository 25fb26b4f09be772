// The library's named constant texts.
#include "foundation/xtexts.h"

// Gives shared read-only storage to short separators, punctuation marks, arrows and line ends,
// each a NUL-terminated array whose sizeof is one more than its text length.
const char _xvide[] = "";
const char _xblanc[] = " ";
const char _x2blancs[] = "  ";
const char _x3blancs[] = "   ";
const char _xvg[] = ",";
const char _x2vg[] = ",,";
const char _xpvg[] = ";";
const char _xegal[] = "=";
const char _xtiret[] = "-";
const char _xplus[] = "+";
const char _xpoint[] = ".";
const char _xdiese[] = "#";
const char _xpourcent[] = "%";
const char _xpardeb[] = "(";
const char _xparfin[] = ")";
const char _xsquote[] = "'";
const char _xdquote[] = "\"";
const char _x2pts[] = ":";
const char _xfleche[] = " -> ";
const char _xgfleche[] = " <- ";
const char _xlf[] = "\n";
const char _x2lf[] = "\n\n";
const char _xcrlf[] = "\r\n";
// One byte, the euro sign in Windows code page 1252; alone it is not valid UTF-8.
const char _xeuro[] = "\x80";
