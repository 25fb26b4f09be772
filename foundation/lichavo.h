// String list lichavo: a singly linked list of owned heap texts with 1-based positions and sorted insertion.
#pragma once

#include <cstdio>

#include "foundation/basetypes.h"

class gstring;

// Per-element callbacks: the element's text arrives in a gstring that the callback may change.
typedef short (*lichaunefn)(gstring& g);
typedef short (*lichadeuxfn)(gstring& a, gstring& b);
// A test of one element's text: non-zero selects it.
typedef byte (*lichatestfn)(const char* text);

class lichavo {
public:
    struct lichanode {
        char* text;        // heap string owned by the list
        lichanode* next;   // null at the end
    };

    lichanode* head;   // null when empty
    short trimode;     // 0 plain order, 1 natural order, other: every pair equal
    byte reserve;      // 0; unused
    lichanode* tail;   // the last node, null when empty: appending takes constant time

    lichavo();
    ~lichavo();
    lichavo(const lichavo&) = delete;
    lichavo& operator=(const lichavo&) = delete;

    void clear();
    void scratch();

    // Adding: p- forms copy the text, z- forms adopt a heap block.
    void padd(const char* s);
    void padd(const char* a, const char* b);
    void padd(const char* a, const char* b, const char* c);
    void paddvide();
    void zadd(char* block);
    byte paddone(const char* s);       // 1 when appended, 0 when already present
    byte zaddone(char* block);         // the block is released when already present
    void ppush(const char* s);
    void zpush(char* block);
    void pinsert(const char* s);       // sorted insertion, in front of equal elements
    void zinsert(char* block);
    byte pinsertone(const char* s);
    byte zinsertone(char* block);
    void pinsert(short n, const char* s);   // positional: becomes element n (or the last)
    void zinsert(short n, char* block);
    void settrimode(short mode);
    byte quigrand(const char* a, const char* b) const;   // 1 a after b, 2 a before b, 0 equal

    // Removing.
    char* pop();                       // the caller owns the block; "" when empty
    void gpopto(gstring& g);
    void xpopto(char* buf);            // buf sized by the caller
    // Pops into buf of room bytes; when the element does not fit, buf = "", the list is unchanged, 0.
    byte xpopto(char* buf, int room);
    void kill(short n);
    void killnode(lichanode* node);    // removes the element of that node of this list, wherever it stands
    void killast();
    short killvides();
    void killdoubles();
    void maxunevide();
    void trikilldoubles();

    // Reading and finding.
    // Positions are 16-bit: an element past 32,767 has none, and a search that finds it answers 0.
    char* adr(short n) const;          // null outside 1..count
    short effectif() const;            // at most 32,767
    byte isempty() const;
    byte notempty() const;
    short trouvexact(const char* s) const;
    short trouvedeb(const char* s) const;
    short pluslongue() const;
    int totalong(short extra) const;
    byte tribon() const;

    // Changing elements in place (n outside 1..count: no change).
    void modif(short n, const char* s);
    void ltrim(short n);
    void rtrim(short n);
    void replaceall(short n, const char* old, const char* nw);
    void replaceone(short n, const char* old, const char* nw);
    void padding(short n, short w);
    void swap(short i, short j);

    // Order. The sort gives the order of sorted insertion of the elements taken from the front: ascending,
    // equal elements in the reverse of their former order.
    void trialpha();
    void inversion();
    void inversion(short a, short b);

    // Per-element callbacks.
    byte parunekill(lichaunefn fn);
    void parunekeepdec(lichaunefn fn);
    void parunekeepcroi(lichaunefn fn);
    byte pardeuxkill(lichadeuxfn fn);
    void pardeuxkeep(lichadeuxfn fn);

    // Between lists.
    void mergeclean(lichavo& other);
    void mergekeep(const lichavo& other);
    void moveitemto(lichavo& other, short n);
    void movesi(lichavo& other, lichatestfn fn);   // moves the elements that fn selects to other's end, in order
    void swapwith(lichavo& other);

    // With comma texts.
    void movetogstring(gstring& g);
    void copytogstring(gstring& g) const;
    void setfromgskill(gstring& g);
    void setfromgskeep(const gstring& g);

    // With files; every written line ends with CR LF. Writers return 1 only when every line was written.
    // 1 when the file opened and was read to its end (or to the reader's bound). When it does not open
    // or a read fails part-way, 0 and nothing is added.
    byte addfromfilebkill(const char* path);
    byte addfromfilebkeep(const char* path);
    byte copytofile(const char* path) const;
    byte copytofile(FILE* file) const;
    byte movetofile(const char* path);
    byte movetofile(FILE* file);
    byte poptofile(FILE* file);

    // Trace (no output).
    void direlisteb(const char* title) const;
    void direlistea(const char* model) const;
    void direleger(const char* model) const;
};

void swaplicha(lichavo& a, lichavo& b);
// Bit 0: select elements of a that b holds (else those it lacks); bit 1: remove them from a;
// bit 2: add to c sorted without duplicates (else appended). Returns the number selected.
short lichaselec(short mode, lichavo& a, const lichavo& b, lichavo* c);
