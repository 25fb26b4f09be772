// The texts of the game's message boxes: plain pieces, scrambled pieces and the callers' arguments.
#include "shell/messages.h"

#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/startup.h"
#include "foundation/unscramble.h"
#include "foundation/xtexts.h"
#include "shell/appstate.h"
#include "stored_literals.h"

namespace {

// Windows language ids of the boxes' buttons: French (France) and English (United States).
const unsigned short kLangueFrancais = 0x040c;
const unsigned short kLangueAnglais = 0x0409;

// Stands for the grid number in the solved-grid announcement.
const char placeholder[] = "zukv";

void catstored(gstring& out, const char* stored) { out.cat(decryprivu(stored)); }

// Appends the scrambled pieces in order; joins[k] separates piece k and piece k + 1: 'B' one blank,
// 'L' a line feed.
void catpieces(gstring& out, const char* const* pieces, short count, const char* joins) {
    for (short k = 0; k < count; k++) {
        if (k > 0 && *joins) out.cat(*joins++ == 'B' ? _xblanc : _xlf);
        catstored(out, pieces[k]);
    }
}

// Messages made of scrambled pieces only: the pieces of each language and what joins them.
struct piecesmsg {
    short type;
    const char* const* en;
    const short* encount;
    const char* enjoins;
    const char* const* fr;
    const short* frcount;
    const char* frjoins;
};

const piecesmsg piecesmsgs[] = {
    {ms_aidefleches, lit_msg02en, &lit_msg02en_count, "BLBB", lit_msg02fr, &lit_msg02fr_count, "BLBB"},
    {ms_info4, lit_msg03en, &lit_msg03en_count, "BLB", lit_msg03fr, &lit_msg03fr_count, "LLLL"},
    {ms_info5, lit_msg10en, &lit_msg10en_count, "BLL", lit_msg10fr, &lit_msg10fr_count, "BLBL"},
    {ms_info3, lit_msg11en, &lit_msg11en_count, "L", lit_msg11fr, &lit_msg11fr_count, "LL"},
    {ms_info2, lit_msg12en, &lit_msg12en_count, "LL", lit_msg12fr, &lit_msg12fr_count, "LL"},
    {ms_dossierinterdit, lit_msg15en, &lit_msg15en_count, "L", lit_msg15fr, &lit_msg15fr_count, "BL"},
};

}  // namespace

void createmsg(gstring& out, short type, const char* a, const char* b) {
    out.clear();
    const byte en = _globish == 1;
    switch (type) {
    case ms_recharge:
        if (en) {
            out.set(noncrypte("Grid #"), a, noncrypte(" is already in use."));
            out.cat(_x2lf, noncrypte("Reload grid #"), a);
        } else {
            catstored(out, lit_msg01fr[0]);
            out.cat(a);
            catstored(out, lit_msg01fr[1]);
            out.cat(_x2lf);
            catstored(out, lit_msg01fr[2]);
            out.cat(a);
        }
        out.cat(noncrypte(" ?"));
        break;
    case ms_charge:
        if (en) out.set(noncrypte("Load Grid #"), a);
        else {
            catstored(out, lit_msg04fr);
            out.cat(a);
        }
        out.cat(noncrypte(" ?"));
        break;
    case ms_bravo:
        // In place: the grid number is not longer than the placeholder.
        out.set(decryprivu(en ? lit_msg05en : lit_msg05fr), _xlf);
        xreplace(out.text, 1, placeholder, a);
        out.cat(_xlf, noncrypte("*** BRAVO ***"));
        break;
    case ms_info1:
        if (en) {
            out.set(noncrypte("Grid: "), a, _xlf);
            out.cat(b, noncrypte(" cells."));
        } else {
            out.set(noncrypte("Grille "), a, _xlf);
            out.cat(b, noncrypte(" cases."));
        }
        break;
    case ms_quitte:
        catstored(out, en ? lit_msg07en : lit_msg07fr);
        break;
    case ms_refixe:
        if (en) catstored(out, lit_msg08en);
        else out.set(noncrypte("Retour valeurs fixes?"));
        break;
    case ms_sauve:
        catstored(out, en ? lit_msg09en : lit_msg09fr);
        break;
    case ms_echecsauve:
    case ms_illisible: {
        // The file's name between the first two pieces; a line feed before each further one.
        const bool echec = type == ms_echecsauve;
        const char* const* pieces = echec ? (en ? lit_msg13en : lit_msg13fr) : (en ? lit_msg14en : lit_msg14fr);
        short count = echec ? (en ? lit_msg13en_count : lit_msg13fr_count) : (en ? lit_msg14en_count : lit_msg14fr_count);
        catstored(out, pieces[0]);
        out.cat(a);
        catpieces(out, pieces + 1, static_cast<short>(count - 1), "LL");
        break;
    }
    default:
        // The fifth information box opens with a line feed.
        if (type == ms_info5) out.set(_xlf);
        for (const piecesmsg& m : piecesmsgs) {
            if (m.type != type) continue;
            if (en) catpieces(out, m.en, *m.encount, m.enjoins);
            else catpieces(out, m.fr, *m.frcount, m.frjoins);
        }
        break;
    }
}

void langueboites() { _winboxlangue = _globish == 1 ? kLangueAnglais : kLangueFrancais; }
