// The player's hands and eyes on the running game: its process and windows, pointer input at screen
// points, its message boxes, the screen read back, and the failure that keeps a screenshot.
#pragma once

#include <windows.h>

#include <string>

// The game process started by the driver, its folder and its main window.
struct partie {
    std::string dossier;          // Windows path of the game's folder
    std::string exe;              // the game's file in it
    PROCESS_INFORMATION pi = {};
    HWND principale = nullptr;
};

extern partie _jeu;
// Folder of the screenshots (Windows path), set by the driver's entry.
extern std::string _dossierimages;

// A failed check: the driver's entry (or a scenario that goes on with its next case) reports it, keeps a
// screenshot and ends the game.
struct echecscenario {
    std::string raison;
};
[[noreturn]] void echec(const std::string& raison);
// A check whose failure is reported without ending the scenario, which goes on; the scenario fails at its end.
void constate(bool condition, const std::string& raison);
// The failures noted by constate so far.
extern int _constats;
// Reports a failure: its reason and a screenshot named after the label; the game is ended.
void rapporte(const echecscenario& e, const char* etiquette);
// A check of the scenario; its failure ends it through echec.
void verifie(bool condition, const std::string& raison);
// Saves the screen as a bitmap named after its label in the screenshot folder; returns the path.
std::string capture(const char* etiquette);

// Waits for pred() to hold, polling; false when ms have passed first.
template <class F> bool attend(F pred, DWORD ms) {
    DWORD debut = GetTickCount();
    for (;;) {
        if (pred()) return true;
        if (GetTickCount() - debut >= ms) return pred();
        Sleep(15);
    }
}

// Copies the game program into a new folder as Hexapuzzle91.exe and writes the parameter file when given
// (param nullptr: none). Existing files of the folder are removed first.
void prepare(const std::string& programme, const std::string& dossier, const std::string* param);
// Starts the game from its folder with the given show command (SW_SHOWNORMAL, SW_SHOWMAXIMIZED, ...).
void demarre(int montre);
// The game's main window once it is visible, or echec.
HWND attendprincipale(DWORD ms);
// The game has ended within ms; its exit code in *code.
bool attendfin(DWORD ms, DWORD* code);
// The game still runs.
bool enmarche();
// Ends the game if it still runs.
void arrete();

// The first visible top-level window of the game of that class ("#32770" for message boxes, "DemoRIVU");
// with titre, only one of that title.
HWND fenetrejeu(const char* classe, const char* titre = nullptr);
// The splash window (class DemoRIVU, pop-up, no title), visible or not; null when there is none.
HWND eclaboussure();

// Pointer input at screen points, as a player's mouse gives it.
void pointe(int x, int y);
void clic(int x, int y, bool droit = false);
void presse(int x, int y);
void relache(int x, int y);
// A point of the main window's client area on the screen.
POINT ecranclient(int cx, int cy);

// A message box of the game: its text and its answer by a click on the button of that id (IDYES, IDNO,
// IDOK, IDCANCEL), which waits for the box to close.
HWND attendboite(DWORD ms);
std::string texteboite(HWND boite);
void repond(HWND boite, int bouton);
// Waits for a box, checks that one came, answers it and waits for it to go; returns its text.
std::string reponds(int bouton, DWORD ms = 10000);
// No box of the game is open.
bool sansboite();

// The screen as last read: its pixels as COLORREF (0x00BBGGRR), and the number of pixels of a colour in a
// rectangle around a point.
void litecran();
COLORREF pixel(int x, int y);
int compte(int x, int y, int rayon, COLORREF couleur);
// Pixels of the rectangle [x1, x2) x [y1, y2) that equal couleur.
int compterect(int x1, int y1, int x2, int y2, COLORREF couleur);
// Checksum of the pixels of a screen rectangle, to compare two reads of it.
unsigned long long empreinte(int x1, int y1, int x2, int y2);

// The text of a control of the game (GetWindowTextA).
std::string textefenetre(HWND w);
