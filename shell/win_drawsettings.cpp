// Drawing settings on GDI: the devices set up from a device context, the rules pages' pens and brushes
// and the highlight of a clicked hexagon.
#include <windows.h>

#include "foundation/unscramble.h"
#include "shell/appstate.h"
#include "shell/drawsettings.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/userparams.h"
#include "shell/windowshape.h"
#include "stored_literals.h"

void screeninfo(cladevout& device, HDC dc, const char* name) {
    device.hdc = dc;
    device.setdpi((short)GetDeviceCaps(dc, LOGPIXELSX), (short)GetDeviceCaps(dc, LOGPIXELSY));
    short w = (short)GetDeviceCaps(dc, HORZRES);
    short h = (short)GetDeviceCaps(dc, VERTRES);
    device.setfeuillepix(w, h);
    device.setpagepix(w, h);
    device.centrajuste();
    device.mmajuste();
    device.setname(name);
}

void getalldevice(HDC dc) {
    if (_devoutok) return;
    _devoutok = 1;
    _posiregok = 0;
    screeninfo(_ecrout, dc, noncrypte("ecran"));
    screeninfo(_fenecrout, dc, decryprivu(lit_windevname));
    _fenecrout.setfeuillepix(_largeurfenetre, _hauteurfenetre);
    _fenecrout.setpagepix(_largeurfenetre, _hauteurfenetre);
    _fenecrout.centrajuste();
    // The simulated page: the printer page scaled by the ratio of the resolutions.
    _simulout.copyfromall(_fenecrout);
    float fx = (float)_simulout.dpix / (float)_proutun.dpix;
    float fy = (float)_simulout.dpiy / (float)_proutun.dpiy;
    _simulout.setfeuillepix((short)(_proutun.feuillewpx * fx), (short)(_proutun.feuillehpx * fy));
    _simulout.setpagepix((short)(_proutun.pagewpx * fx), (short)(_proutun.pagehpx * fy));
}

void reglebrosse(int colour) {
    _reglebrocou = colour;
    _pdevactu->setcreabrosse(colour);
}

void reglecrayon(short width, int colour) {
    _reglecraycou = colour;
    _pdevactu->setgeocrayonpix(width, colour);
}

void reglecrayomilli(float width, int colour) {
    _reglecraycou = colour;
    _pdevactu->setgeocrayonmilli(width, colour);
}

void hexaplacer(short n, int colour) {
    clagripage& g = _grilleram[0];
    if (n < 1 || n > g.nbhexas + 50) return;
    _pdevactu->transpabrosse();
    // A width counted in cells of 40 px but given in millimetres: 1 mm for every cell size in play.
    short w = (short)(g.sizepx / 40);
    reglecrayomilli((float)(w < 1 ? 1 : w), colour);
    g.fautunelivopoint();
    const char* path = g.nompoint(n);
    short size = (short)(_pdevactu->apixtommx(g.sizepx) + 0.5f);
    reglerivumm((short)g.posx, (short)g.posy, path, size);
}

void reglerivumm(short x, short y, const char* path, short) {
    reglerivupix(_pdevactu->ammxtopix(x), _pdevactu->ammytopix(y), path, _ptgriactu->sizepx);
}

void reglerivupix(short x, short y, const char* path, short) {
    short p = _ptgriactu->sizepx;
    short px = 0, py = 0;
    _ptgriactu->giveposipoint(path, px, py);
    px = (short)(px + x);
    py = (short)(py + y);
    if (_ptgriactu->displaymode == 8)
        _pdevactu->devecerclepix(px, py, (short)(0.88 * p + 0.5));
    else
        _pdevactu->devehexagopix(px, py, 0, p);
}

void reglegrille(short x, short y, short angle, const char* id, short size, short, byte novalues) {
    grilleload(1, id);
    settaillegrille(1, _pdevactu->ammxtopix(size));
    _griscontour = 0x000000;
    _grischiffrefixe = _grischiffrejoue = 0xff0000;
    _grisfondcase = 0xffffff;
    _grisinterne = 0xff9999;
    clagripage& g = _grilleram[1];
    g.setangle(angle);
    g.setallpos(x, y, 115, y, 120, y);
    _grivide = novalues;
    g.dessingrifond(*_pdevactu, 0, 0, 0xff00ff);
    g.dessingrifin(*_pdevactu, 0, 0, 0xff00ff);
    g.setallpos(0, 0, 0, 0, 0, 0);
}
