// Lattice topology: the relative tables built at start-up and the relations of one point or cell.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"

class lichavo;

// Stored seeds; the start-up step removes the "%" that marks an empty first vertex.
extern char _xtroissommetscab[];
extern char _xtroissommetscaf[];
extern char _xtroiscasevoisicab[];
extern char _xtroiscasevoisicaf[];

// Tables relative to a hexagon's centre (or a cell's point); every item is followed by ",".
extern gstring _sixcasesdunhexa;
extern gstring _sixcasopposhexa;
extern gstring _sixcasopposgspvo;
extern gstring _douzevoisinescasab;
extern gstring _douzevoisinescasaf;
extern gstring _sixvoisineshexapcote;
extern gstring _douzevoisineshexapsommet;
extern gstring _dixhuitvoisineshexa;
extern gstring _sixsegminternes;
extern gstring _sixsegmexternes;

void topochainesdebase();   // builds the tables once; later calls do nothing
void globinitrivutopo();

// Relations: each output text is replaced; lists are searched ignoring ASCII case.
void topocasespotcethexa(gstring& out, const char* point);
short nbrecasesreelleshexa(const char* point, const lichavo& cells);
void topovoisinspotcethexa(gstring& out, const char* point);
void topovoisinsreelshexa(lichavo& list, const lichavo& points, const char* point);
void topogivetroispointscase(gstring& out, const char* cell);
void topogivetroisvoisicase(gstring& out, const char* cell);
void topopreparedouzevoicase(gstring& out, const char* cell);
void topogivedouzevoisicase(gstring& out, const char* cell);
short topodistanseg(const char* name, const char* letters);
