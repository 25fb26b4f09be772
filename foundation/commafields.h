// Comma fields and comma lists: popping, counting and locating fields, list operations, and ybliste.
#pragma once

#include "foundation/basetypes.h"

class gstring;

// Pops of the first comma field of buf (buf loses the field and its comma, in place).
// dst forms copy the field into dst, which the caller sizes (a field is never longer than buf);
// heap forms return a new heap string owned by the caller. Blanks are character 32 only.
char* depilemot(char* dst, char* buf);            // trimmed; rest left-trimmed
char* depilemotbkeep(char* dst, char* buf);       // trimmed; rest unchanged
char* depilumot(char* dst, char* buf);            // trimmed, upper-cased a-z; rest left-trimmed
char* depilumotbkeep(char* dst, char* buf);       // trimmed, upper-cased a-z; rest unchanged
char* depilemotbkeepall(char* dst, char* buf);    // untrimmed; rest unchanged
char* heapdepilemot(char* buf);
char* heapdepilemotbkeep(char* buf);
char* heapdepilumot(char* buf);
char* heapdepilumotbkeep(char* buf);

// Typed pops and skips.
int depilint(char* buf);                          // optional "-" (repeatable), then digits; 0 otherwise
// The integer a field's text reads as, as depilint reads it (wrapping past the int range), and in *fits
// whether it lies within that range.
int champentier(const char* p, byte* fits);
float depilefloat(char* buf);                     // atof of the popped field
byte depilugal(char* buf, const char* s);         // 1 when the popped field equals s, ASCII case ignored
void dummydepile(char* buf, short n);             // drops the first n fields; rest untrimmed
int recupint(char* buf);                          // leading blanks, then leading digits taken off buf

// Locating and measuring fields (fields numbered from 1).
short nbdepilable(const char* s);                 // field count; a final comma opens no field
short ybstrlenvg(const char* s);                  // length of the first field
short idebchamp(short n, const char* s);          // offset of field n; the length when absent
char* pdebchamp(short n, char* s);
const char* pdebchamp(short n, const char* s);
short posivirgule(short n, const char* s);        // 1-based position of the n-th comma; 0 when none

// First fields compared (a comma ends the text): 1 greater, 2 smaller, 0 equal.
byte strugalvg(const char* a, const char* b);
byte plusgrandvg(const char* a, const char* b);

// Whole comma lists.
byte dansliste(const char* list, const char* s);  // 1 when a trimmed field equals s (ASCII case ignored)
byte enlister(char** p, const char* s);           // appends s + "," to the heap list at *p unless present
void concaliste(char** p, const char* s);         // joins s to the heap list at *p with one comma
void triliste(char* s);                           // sorts the fields in place (stable)
void listechange(char* s, short a, short b);      // exchanges fields a and b in place
void sansvirgufin(char* s);                       // cuts a final comma and the blanks after it

// A list held in one heap text in which every item is followed by ",".
class ybliste {
public:
    char* text;   // "" when empty; null only after scratch()

    ybliste();
    ~ybliste();
    ybliste(const ybliste&) = delete;
    ybliste& operator=(const ybliste&) = delete;

    void scratch();
    void clear();
    void virgule();
    void listinit(const char* s);
    void listadd(const char* s);
    void add(const char* s);
    void addone(const char* s);
    void push(const char* s);
    char* pop();                      // first item, untrimmed, new heap string
    void gpopto(gstring& g);
    void xpopto(char* buf);           // buf sized by the caller
    // Pops into buf of room bytes; when the item does not fit, buf = "", the list is unchanged, 0.
    byte xpopto(char* buf, int room);
    char* get(short n) const;         // item n (n <= 1: the first), new heap string; "" when absent
    void mergeclean(ybliste& other);
    byte glicomp(short a, short b) const;
    void gliswap(short a, short b);
    short effectif() const;
    byte isempty() const;
    byte notempty() const;
    int len() const;
    char* adr() const;
    char* getall() const;
    byte trouvexact(const char* s);
    void remove(const char* s);
    void trialpha();
    void tdire(const char* title = nullptr) const;
};
