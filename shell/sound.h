// Beeps of the game: one call for every sound, counted so that the play logic can be checked without a speaker.
#pragma once

// Sounds a beep of freq hertz for ms milliseconds (the Windows build plays it; the native build is silent).
void bip(short freq, short ms);

// What bip was last asked for, and how many times it was called since the start.
extern long _bipnombre;
extern short _bipfreq;
extern short _bipduree;
