// The texts of the game's message boxes, in French or English according to _globish.
#pragma once

class gstring;

// out = message type with the caller's arguments a and b ("" when unused); a type outside 1..13 gives "".
// The pieces stored scrambled are unscrambled as the message is built, in the language _globish has then.
//  1 reload the grid in play? (a = grid number)       7 quit the game?
//  2 scroll-arrow help, last information box           8 back to the givens?
//  3 information box 4: pencil marks, undo, redo       9 save?
//  4 load another grid? (a = grid number)             10 information box 5: the other buttons
//  5 grid solved (a = grid number, up to 4 chars)     11 information box 3: placing values
//  6 information box 1 (a = grid name, b = cells)     12 information box 2: the rule
//                                                     13 saving failed (a = the file's name)
void createmsg(gstring& out, short type, const char* a, const char* b);
