// Drawing settings on GDI: the devices set up from a device context.
#include <windows.h>

#include "foundation/unscramble.h"
#include "shell/drawsettings.h"
#include "shell/userparams.h"
#include "shell/windowshape.h"
#include "stored_literals.h"

// Sets up the drawing devices from a device context: the screen, the window and a simulated
// printer page. screeninfo gives a device the resolution and full size of the context;
// getalldevice then narrows the window device and derives the page from it.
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
    // Runs once: later calls return here until _devoutok is cleared.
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
    // With 96 dpi here and 384 on the printer, fx is 0.25 and 3200 printer pixels become 800.
    float fx = (float)_simulout.dpix / (float)_proutun.dpix;
    float fy = (float)_simulout.dpiy / (float)_proutun.dpiy;
    _simulout.setfeuillepix((short)(_proutun.feuillewpx * fx), (short)(_proutun.feuillehpx * fy));
    _simulout.setpagepix((short)(_proutun.pagewpx * fx), (short)(_proutun.pagehpx * fy));
}
