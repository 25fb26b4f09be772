// The texts of the game's message boxes, in French or English according to _globish.
#pragma once

class gstring;

// Message types, with the caller's arguments a and b they take.
enum {
    ms_recharge = 1,      // reload the grid in play? (a = grid number)
    ms_aidefleches = 2,   // scroll-arrow help, last information box
    ms_info4 = 3,         // information box 4: pencil marks, undo, redo
    ms_charge = 4,        // load another grid? (a = grid number)
    ms_bravo = 5,         // grid solved (a = grid number, up to 4 chars)
    ms_info1 = 6,         // information box 1 (a = grid name, b = cells)
    ms_quitte = 7,        // quit the game?
    ms_refixe = 8,        // back to the givens?
    ms_sauve = 9,         // save?
    ms_info5 = 10,        // information box 5: the other buttons
    ms_info3 = 11,        // information box 3: placing values
    ms_info2 = 12,        // information box 2: the rule
    ms_echecsauve = 13,   // saving failed (a = the file's name)
    ms_illisible = 14,    // the file exists but could not be read at start-up: saving is off (a = its name)
    ms_dossierinterdit = 15   // nothing can be saved: no folder but the Windows one
};

// The boxes' own buttons (Yes, No, OK, Cancel) in the language of the messages: to call whenever _globish
// changes, and once it is read at start-up.
void langueboites();

// out = message type with the caller's arguments a and b ("" when unused); a type that names no message
// gives "".
// The pieces stored scrambled are unscrambled as the message is built, in the language _globish has then.
void createmsg(gstring& out, short type, const char* a, const char* b);
