// The steps that the platform supplies to the portable shell, and the hooks through which tests stand in for some.
#pragma once

#include "foundation/basetypes.h"

// ---- Platform steps
// Each is a plain function defined once per build: in a win_*.cpp file on Windows and in its nat_*.cpp
// twin natively, the build choosing the file (CMakeLists.txt, hexa_sources). Nothing is chosen at run time.
// The foundation has its own below the shell, declared in their modules: systemtickcount (chrono.h),
// fipresent, creenouveau, ouvrelecture, remplacefi and synchrofi (textfile.h), drivexiste and drivename
// (directories.h).

// Sounds a beep of freq Hz for ms milliseconds: Beep, which returns at once without a sound device.
// Natively silent. Called by bip (sound.h), which counts the beeps first.            win_sound, nat_sound
void bipsortie(short freq, short ms);
// Puts the cursor of the given kind (cu_ of cursors.h) on the screen: SetCursor with the handle made at
// start-up, none for an unknown kind. Natively nothing. Called by fixecursouris, which records the kind.
//                                                                                 win_cursors, nat_cursors
void cursourisortie(short kind);
// Writes the time of the grid in play into the chronometer control when chronometers are on and the text
// changed. Natively nothing: there is no control.                                  win_chronos, nat_chronos
void affichronocourt();
// Asks the yes/no question in a system-modal box with the question icon: 1 for Yes, 0 for No.
// Natively 0.                                                          win_playcontroller, nat_playcontroller
byte demandeouinonsortie(const char* question);
// Before a grid loads: the splash shown over the load and the off-screen layers dropped. Natively nothing.
void ecranchargementsortie();
// Clicks the digit button v (1..6) as the player would, so that its command runs. Natively nothing.
void clicboutonchiffresortie(short v);
// Tells the player that the parameter file could not be read or written: an OK box with the warning icon.
// Natively nothing.
//                                                                          win_userparams, nat_userparams
void avisechecsauvesortie(const char* text);

// ---- Test hooks
// The steps that ask or tell the player, or act on the window, are called through these pointers, which
// start at the steps above. A test points one at its own double (to answer the question, to see the notice)
// and puts it back; the steps that only show something are counted before the call instead (_bipnombre,
// _cursourinombre), so a test reads the count.
extern byte (*_demandeouinon)(const char* question);
extern void (*_ecranchargement)();
extern void (*_clicboutonchiffre)(short v);
extern void (*_avisechecsauve)(const char* text);
