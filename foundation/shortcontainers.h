// Small containers of 16-bit values (an owned stack, a view over a caller's array) and bit sets.
#pragma once

#include "foundation/basetypes.h"

class gstring;

// Growable stack (or deque) of shorts owning its storage; grows and shrinks by `step` elements.
class pileshort {
public:
    short* items;
    int top;
    int capacity;
    int step;

    pileshort();
    explicit pileshort(short n);
    ~pileshort();
    pileshort(const pileshort&) = delete;
    pileshort& operator=(const pileshort&) = delete;

    void clear();
    void setinc(short n);
    void copyfrom(const pileshort& src);
    void pushfin(short v);
    void pushdeb(short v);
    short popfin();   // 0 on an empty stack
    short popdeb();   // 0 on an empty stack
    short valdefin() const;

private:
    void resize(int newcapacity, int shift);
    void shrinkafterpop();
};

// View over a caller's array of shorts with an index range lo..hi; 0 is the empty value.
class shortabunedim {
public:
    short* data;
    short nbelem;
    short lo;
    short hi;
    short nulval;

    shortabunedim();
    ~shortabunedim();

    void setontab(short lo, short hi, short* p);
    void setontab(short n, short* p);
    void setraztab(short n, short* p);
    void setzeronul(short v);

    void raz();
    void remplir(short v);
    void croissant(short s);
    void copierdepuis(const short* src);
    void inverser();
    void tribu();
    void zerofin();

    void setval(short i, short v);
    short getval(short i) const;
    void supprimexi(short i);

    byte existe(short v) const;
    short nboccur(short v) const;
    short nbnonzero() const;
    short rangun(short v) const;
    short rangxi(short v) const;

    void add(short v);
    void addone(short v);
    byte supprimuneval(short v);
    void supprimetouteval(short v);
    byte valaudebut(short v);

    void push(short v);
    short pop();

    void melanger();
    void melangeraout();

    void lister(gstring& out) const;
    void dire(const char* label) const;

private:
    void removeat(short k);  // 0-based position
};

// Set of up to 1000 bits numbered from `base` (1 or 0), kept in `own` or in a caller's bytes.
class flagfield {
public:
    unsigned short nbits;
    short base;
    short last;
    short byteindex;
    short mask;
    short invmask;
    unsigned int own;

    explicit flagfield(short n);
    ~flagfield();

    void setbase(short b);
    void pomasque(short i);

    void seton(short i, byte* buf);
    void setoff(short i, byte* buf);
    byte val(short i, const byte* buf);
    short combien(const byte* buf);
    void clear(byte* buf);
    void setall(byte* buf);
    char* xliste(const byte* buf);

    void seton(short i);
    void setoff(short i);
    byte val(short i);
    short combien();
    void clear();
    void setall();
    char* xliste();
    unsigned int valong();

private:
    byte inrange(short i) const;
    byte inown(short i) const;
};

// The six flags read by the cell colouring.
extern flagfield _flagada;
