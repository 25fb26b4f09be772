// Tests of the output device's state, sizes, unit conversions, local origins and point rotation.
#include "shell/outputdevice.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Apart from 300 dpi and a scale of 1, a new device has no size, no centre and no name until its
// setters are called.
TEST(OutputDevice, FreshDeviceIsClearedState) {
    cladevout d;
    EXPECT_EQ(d.hdc, nullptr);
    EXPECT_EQ(d.dpix, 300);
    EXPECT_EQ(d.dpiy, 300);
    EXPECT_FLOAT_EQ(d.scale, 1.0f);
    for (short v : {d.feuillewpx, d.feuillehpx, d.feuillewmm, d.feuillehmm, d.pagewpx, d.pagehpx, d.pagewmm,
                    d.pagehmm, d.utilewpx, d.utilehpx, d.utilewmm, d.utilehmm, d.centrex, d.centrey, d.locx,
                    d.locy, d.pageformat})
        EXPECT_EQ(v, 0);
    EXPECT_STREQ(d.nomdev.text, "");
    EXPECT_STREQ(d.originstack.text, "");
    EXPECT_EQ(d.pdfdriver, 0);
}

// The saved origins survive, so a locapop after clear would still return 5,0. clear also lowers
// the PDF flag, which setname raises but does not lower.
TEST(OutputDevice, ClearResetsStateButKeepsOriginStack) {
    cladevout d;
    d.setdpi(96, 96);
    d.setfeuillepix(800, 600);
    d.setpagepix(800, 600);
    d.scale = 2.0f;
    d.setname("PDFCreator");
    d.locx = 5;
    d.locapush();
    d.setpagedevoutfmt(3);
    d.clear();
    EXPECT_EQ(d.dpix, 300);
    EXPECT_EQ(d.feuillewpx, 0);
    EXPECT_EQ(d.pagewmm, 0);
    EXPECT_EQ(d.centrey, 0);
    EXPECT_EQ(d.pdfdriver, 0);
    EXPECT_EQ(d.pageformat, 0);
    EXPECT_FLOAT_EQ(d.scale, 1.0f);
    EXPECT_STREQ(d.nomdev.text, "");
    EXPECT_STREQ(d.originstack.text, "5,0,");
}

// The length is mm * dpi / 25.4 * scale with the fraction dropped: 12 mm at 300 dpi is 141.7, so
// 141, and -1 mm is -11.8, so -11 rather than -12.
TEST(OutputDevice, MillimetresToPixelsTruncateTowardZero) {
    struct Case {
        short dpi;
        float scale;
        float mm;
        short px;
    } cases[] = {
        {300, 1.0f, 12.0f, 141}, {300, 1.0f, -1.0f, -11}, {100, 1.0f, 25.4f, 100}, {100, 1.0f, 10.0f, 39},
        {96, 1.0f, 210.0f, 793}, {96, 1.0f, 297.0f, 1122}, {100, 2.0f, 10.0f, 78}, {100, 0.5f, -10.0f, -19},
    };
    for (const Case &c : cases) {
        cladevout d;
        // The other axis gets twice the resolution, so a conversion that read the wrong one would
        // give about double the expected value.
        d.setdpi(c.dpi, static_cast<short>(c.dpi * 2));
        d.scale = c.scale;
        EXPECT_EQ(d.ammxtopix(c.mm), c.px) << c.dpi << " dpi, " << c.mm << " mm";
        // y uses its own resolution
        d.setdpi(static_cast<short>(c.dpi * 2), c.dpi);
        EXPECT_EQ(d.ammytopix(c.mm), c.px) << c.dpi << " dpi, " << c.mm << " mm";
    }
}

// A result too large for a short wraps instead of stopping at the limit: 11811023 leaves 14543
// once its multiples of 65536 are removed, and the negative length gives -14543.
TEST(OutputDevice, PixelResultKeepsLowSixteenBits) {
    cladevout d; // 300 dpi: 1e6 mm is 11811023.6 px
    EXPECT_EQ(d.ammxtopix(1.0e6f), static_cast<short>(11811023 & 0xffff));
    EXPECT_EQ(d.ammytopix(-1.0e6f), static_cast<short>(-11811023));
    // beyond every integer type the low bits of so large a whole number are 0, and not a number gives 0
    EXPECT_EQ(d.ammxtopix(1.0e38f), 0);
    EXPECT_EQ(d.ammxtopix(__builtin_nanf("")), 0);
}

TEST(OutputDevice, PixelsToMillimetresUseScaleUnlessPrinting) {
    cladevout d;
    d.setdpi(100, 200);
    d.scale = 2.0f;
    EXPECT_FLOAT_EQ(d.apixtommx(100), 12.7f);
    EXPECT_FLOAT_EQ(d.apixtommy(-100), -6.35f);
    _sortimprim = 1;
    EXPECT_FLOAT_EQ(d.apixtommx(100), 25.4f);
    EXPECT_FLOAT_EQ(d.apixtommy(100), 12.7f);
    // There is no fixture here to restore this global, and a later test expects it to be 0.
    _sortimprim = 0;
}

// The distance from the centre is converted and cut to whole millimetres: column 500 is 100 px
// right of 400, or 25.4 mm, so 25. For y the subtraction is reversed, because rows grow downward.
TEST(OutputDevice, LogicMillimetresFromCentreYUp) {
    cladevout d;
    d.setdpi(100, 100);
    d.centrex = 400;
    d.centrey = 300;
    EXPECT_EQ(d.logicmmx(500), 25);  // 25.4 mm
    EXPECT_EQ(d.logicmmx(300), -25); // toward zero
    EXPECT_EQ(d.logicmmy(200), 25);  // above the centre
    EXPECT_EQ(d.logicmmy(400), -25);
    // a zero resolution gives an infinite length, reported as 0 rather than an undefined conversion
    d.dpix = 0;
    EXPECT_EQ(d.logicmmx(500), 0);
    // The resolution is valid on this axis; here the zero scale alone makes the length infinite.
    d.scale = 0.0f;
    d.dpiy = 100;
    EXPECT_EQ(d.logicmmy(200), 0);
}

// The value is a pixel count for 600 dpi brought to the device's resolution: 10 at 96 dpi is 1.6,
// so 2, and 3 at 300 dpi is 1.5, which rounds up to 2.
TEST(OutputDevice, PourSixCentRounds) {
    struct Case {
        short dpi, v, r;
    } cases[] = {{300, 10, 5}, {96, 10, 2}, {100, 10, 2}, {600, 7, 7}, {300, 3, 2}};
    for (const Case &c : cases) {
        cladevout d;
        d.setdpi(c.dpi, c.dpi);
        EXPECT_EQ(d.poursixcent(c.v), c.r) << c.dpi << " dpi";
    }
}

// Asking for a 1000 px page on an 800 px sheet gives 800, and the usable area follows the page.
// Millimetres are cut to whole numbers: 800 px at 96 dpi is 211.7, so 211.
TEST(OutputDevice, SizeSettersBoundBySheetAndDeriveMillimetres) {
    cladevout d;
    d.setdpi(96, 96);
    d.setfeuillepix(800, 600);
    EXPECT_EQ(d.feuillewmm, 211);
    EXPECT_EQ(d.feuillehmm, 158);
    d.setpagepix(1000, 700);
    EXPECT_EQ(d.pagewpx, 800);
    EXPECT_EQ(d.pagehpx, 600);
    EXPECT_EQ(d.utilewpx, 800);
    EXPECT_EQ(d.utilehpx, 600);
    EXPECT_EQ(d.pagewmm, 211);
    EXPECT_EQ(d.utilehmm, 158);
    d.setpagepix(400, 300);
    EXPECT_EQ(d.pagewmm, 105);
    EXPECT_EQ(d.utilehmm, 79);
    // shrinking the sheet pulls page and usable sizes down with it
    d.setpagepix(800, 600);
    d.setfeuillepix(500, 400);
    EXPECT_EQ(d.pagewpx, 500);
    EXPECT_EQ(d.utilehpx, 400);
    EXPECT_EQ(d.centrex, 0); // sizes never move the centre
}

// One bad axis is enough: with dpix at 0 the page is not cut to the 500 px sheet, and the sheet
// keeps the 127 mm computed before.
TEST(OutputDevice, NonPositiveResolutionSuspendsAdjustment) {
    cladevout d;
    d.setdpi(100, 100);
    d.setfeuillepix(500, 500);
    d.setdpi(0, 100);
    d.setpagepix(900, 900);
    EXPECT_EQ(d.pagewpx, 900);
    EXPECT_EQ(d.feuillewmm, 127);
}

// Unlike setpagepix, this setter does not cut to the sheet: 100 mm at 100 dpi is 393 px on a sheet
// of 100.
TEST(OutputDevice, UsableMillimetresMayExceedSheet) {
    cladevout d;
    d.setdpi(100, 100);
    d.setfeuillepix(100, 100);
    d.setutilemm(100, 50, 0);
    EXPECT_EQ(d.utilewmm, 100);
    EXPECT_EQ(d.utilewpx, 393);
    EXPECT_EQ(d.utilehpx, 196);
    EXPECT_EQ(d.centrex, 0);
    // A last argument of 1 also moves the centre to the middle of the usable area: 393 / 2 is 196
    // and 196 / 2 is 98.
    d.setutilemm(100, 50, 1);
    EXPECT_EQ(d.centrex, 196);
    EXPECT_EQ(d.centrey, 98);
}

// A name containing PDFCreator raises the flag and turns the centre's row over: 1000 - 300 is 700.
// A later ordinary name replaces the text but leaves the flag up.
TEST(OutputDevice, CentreAndPdfDriver) {
    cladevout d;
    d.setdpi(100, 100);
    d.setfeuillepix(1000, 1000);
    d.setpagepix(801, 600);
    d.centrajuste();
    EXPECT_EQ(d.centrex, 400);
    EXPECT_EQ(d.centrey, 300);
    d.setname("ecran");
    EXPECT_EQ(d.pdfdriver, 0);
    EXPECT_EQ(d.centrey, 300);
    d.setname("Printer PDFCreator v2");
    EXPECT_EQ(d.pdfdriver, 1);
    EXPECT_EQ(d.centrey, 700); // measured from the bottom of the sheet
    EXPECT_STREQ(d.nomdev.text, "Printer PDFCreator v2");
    d.setname("ecran");
    EXPECT_EQ(d.pdfdriver, 1);
    EXPECT_STREQ(d.nomdev.text, "ecran");
}

// 10 mm at 100 dpi is 39 px, added to x and taken from y. The left, right and middle setters then
// change locx alone, so locy stays at 261.
TEST(OutputDevice, LocalOriginSetters) {
    cladevout d;
    d.setdpi(100, 100);
    d.setfeuillepix(801, 600);
    d.setpagepix(801, 600);
    d.centrajuste();
    d.setlocal(0, 0);
    EXPECT_EQ(d.locx, 400);
    EXPECT_EQ(d.locy, 300);
    d.setlocal(10, 10);
    EXPECT_EQ(d.locx, 439);
    EXPECT_EQ(d.locy, 261); // y up: above the centre is a smaller window row
    d.setlocagauche();
    EXPECT_EQ(d.locx, 0);
    d.setlocadroite();
    EXPECT_EQ(d.locx, 801);
    d.setlocamid();
    EXPECT_EQ(d.locx, 400);
    EXPECT_EQ(d.locy, 261);
}

// The stack is kept as text with the newest x,y pair in front, so a pop reads and removes the
// first two numbers. A pop with nothing saved sets the origin to 0,0.
TEST(OutputDevice, OriginStackIsLastInFirstOut) {
    cladevout d;
    d.locx = 120;
    d.locy = -35;
    d.locapush();
    EXPECT_STREQ(d.originstack.text, "120,-35,");
    d.locx = 7;
    d.locy = 8;
    d.locapush();
    EXPECT_STREQ(d.originstack.text, "7,8,120,-35,");
    d.locx = d.locy = 1;
    d.locapop();
    EXPECT_EQ(d.locx, 7);
    EXPECT_EQ(d.locy, 8);
    d.locapop();
    EXPECT_EQ(d.locx, 120);
    EXPECT_EQ(d.locy, -35);
    EXPECT_STREQ(d.originstack.text, "");
    d.locapop();
    EXPECT_EQ(d.locx, 0);
    EXPECT_EQ(d.locy, 0);
}

// copyfromall takes handle, name, resolution, centre, sizes, scale and PDF flag, but not the local
// origin, its stack or the page format. copyfrompart takes the handle, resolution and centre,
// while the target keeps its own sheet pixels, scale and flag.
TEST(OutputDevice, CopyFromAllAndPart) {
    cladevout src;
    // A made-up handle, used here only for comparison.
    src.hdc = reinterpret_cast<HDC>(0x1234);
    src.setdpi(96, 120);
    src.setfeuillepix(800, 600);
    src.setpagepix(700, 500);
    src.setutilemm(50, 40, 0);
    src.centrex = 11;
    src.centrey = 22;
    src.pdfdriver = 1;
    src.scale = 1.5f;
    src.setname("simul");
    src.locx = 3;
    src.locapush();
    src.pageformat = 2;

    cladevout all;
    all.copyfromall(src);
    EXPECT_EQ(all.hdc, src.hdc);
    EXPECT_STREQ(all.nomdev.text, "simul");
    // The addresses must differ: the name is duplicated, not shared between the two devices.
    EXPECT_NE(all.nomdev.text, src.nomdev.text);
    EXPECT_EQ(all.dpiy, 120);
    EXPECT_EQ(all.centrey, 22);
    EXPECT_EQ(all.pdfdriver, 1);
    EXPECT_EQ(all.feuillewmm, 211);
    EXPECT_EQ(all.pagehpx, 500);
    EXPECT_EQ(all.pagehmm, 105);
    EXPECT_EQ(all.utilewpx, src.utilewpx);
    EXPECT_EQ(all.utilewmm, 50);
    EXPECT_FLOAT_EQ(all.scale, 1.5f);
    EXPECT_EQ(all.locx, 0);
    EXPECT_STREQ(all.originstack.text, "");
    EXPECT_EQ(all.pageformat, 0);

    cladevout part;
    part.setfeuillepix(300, 300);
    part.scale = 3.0f;
    part.copyfrompart(src);
    EXPECT_EQ(part.hdc, src.hdc);
    EXPECT_EQ(part.dpix, 96);
    EXPECT_EQ(part.centrex, 11);
    EXPECT_EQ(part.feuillewpx, 300);
    EXPECT_EQ(part.feuillewmm, 79); // recomputed with the copied resolution
    EXPECT_EQ(part.pdfdriver, 0);
    EXPECT_FLOAT_EQ(part.scale, 3.0f);
}

// The label is written into the caller's buffer, which is also returned. Codes outside 1 to 4 give
// question marks.
TEST(OutputDevice, PageFormatLabels) {
    const char *labels[] = {"??", "A4VT", "A4HZ", "A5VT", "A5HZ", "??"};
    char out[8];
    for (short code = 0; code <= 5; code++) {
        EXPECT_EQ(formatpaglib(out, code), out);
        EXPECT_STREQ(out, labels[code]) << code;
    }
    EXPECT_STREQ(formatpaglib(out, -1), "??");
}

// Positive angles turn x toward y: (3,-7) at 90 degrees becomes (7,3). Results overwrite the
// points and lose their fraction, so each further call starts from the values already turned and
// cut.
TEST(OutputDevice, InclinerRotatesInPlace) {
    cladevout d;
    ybpoint p[3] = {{10, 0}, {0, 10}, {3, -7}};
    d.incliner(90, p, 3);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[0].y, 10);
    EXPECT_EQ(p[1].x, -10);
    EXPECT_EQ(p[1].y, 0);
    EXPECT_EQ(p[2].x, 7);
    EXPECT_EQ(p[2].y, 3);
    d.incliner(180, p, 1);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[0].y, -10);
    d.incliner(270, p, 1);
    EXPECT_EQ(p[0].x, -10);
    EXPECT_EQ(p[0].y, 0);
    ybpoint q[1] = {{10, 0}};
    d.incliner(60, q, 1);
    EXPECT_EQ(q[0].x, 4); // 4.9999995 truncates
    EXPECT_EQ(q[0].y, 8);
    ybpoint r[1] = {{5, 6}};
    d.incliner(30, r, 0); // no points: nothing touched
    // A null array is accepted even with a count above 0.
    d.incliner(30, nullptr, 4);
    EXPECT_EQ(r[0].x, 5);
    EXPECT_EQ(r[0].y, 6);
}

// The switches must still be at their start values here, so tests that change them have to put
// them back.
TEST(OutputDevice, GlobalDevicesAndSwitches) {
    EXPECT_EQ(_pdevactu, &_fenecrout);
    EXPECT_EQ(_fenecrout.dpix, 300);
    EXPECT_EQ(_bmpout.dpiy, 300);
    // The combined value is 0 only if all four switches are.
    EXPECT_EQ(_sortimprim | _sortiebmp | _dessinsanscadre | _coulibre, 0);
    EXPECT_EQ(_formatpagimp, 0);
    EXPECT_EQ(std::strlen(_xregistered), 1u);
    // The cast is needed where plain char is signed, since the byte would then compare as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(_xregistered[0]), 0xAE);
}

} // namespace
