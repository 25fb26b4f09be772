// Fuzz target: arbitrary bytes as the user parameter file, read, saved, read and saved again.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/chrono.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/textsearch.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"

namespace {

void must(bool ok) {
    if (!ok) abort();
}

unsigned int frozen() { return 5000; }

// Everything the reading sets, as text.
std::string settings() {
    std::string s = std::to_string(_prinleft) + "," + std::to_string(_printop) + "," + std::to_string(_globish) +
                    "," + std::to_string(_taillechoisie) + "," + std::to_string(_grillenjeu) + "," +
                    std::to_string(_avechrono) + "," + std::to_string(_cavipozerini) + "\n";
    gstring state;
    for (short n = 1; n <= _grinombre; n++) {
        grilluserfromram(state, n);
        s += std::string("state ") + state.text + "\n";
        if (_avechrono && n <= 5) s += "seconds " + std::to_string(_resolutime[n].getsec()) + "\n";
    }
    // Kept lines equal ignoring ASCII case change places at every reading, as its sort orders them.
    std::vector<std::string> user;
    for (const lichavo::lichanode* p = _liguser.head; p; p = p->next) user.emplace_back(p->text);
    std::sort(user.begin(), user.end());
    for (const std::string& u : user) s += "user " + u + "\n";
    return s;
}

std::string bytes(const std::string& path) {
    std::string s;
    FILE* f = fopen(path.c_str(), "rb");
    must(f != nullptr);
    int c;
    while ((c = getc(f)) != EOF) s += static_cast<char>(c);
    fclose(f);
    return s;
}

// The lines of a saved file, the "usr" lines sorted: equal ones (ASCII case ignored) change places at
// every reading, as the sort of the reading orders them.
std::vector<std::string> lines(const std::string& file) {
    std::vector<std::string> out, usr;
    size_t at = 0;
    for (size_t end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2) {
        std::string l = file.substr(at, end - at);
        (debuli(l.c_str(), "usr=") || debuli(l.c_str(), "usr =") ? usr : out).push_back(l);
    }
    must(at == file.size());
    std::sort(usr.begin(), usr.end());
    out.insert(out.end(), usr.begin(), usr.end());
    return out;
}

void defaults() {
    _prinleft = _printop = 60;
    _globish = 0;
    _taillechoisie = 40;
    _avechrono = 1;
    _cavipozerini = 0;
    _liguser.clear();
    for (durelapsed& c : _resolutime) c.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    settickssource(frozen);
    _grinombre = 10;
    _goodname.set("Fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* dir = getenv("TMPDIR");
    const std::string path = std::string(dir && *dir ? dir : "/tmp") + "/hexa-fuzz-" + std::to_string(getpid()) + ".txt";
    FILE* f = fopen(path.c_str(), "wb");
    must(f != nullptr && fwrite(data, 1, size, f) == size);
    fclose(f);
    _fidemopara.set(path.c_str());

    defaults();
    getparamuser();
    must(_grillenjeu >= 1 && _grillenjeu <= _grinombre);
    must(_taillechoisie >= 40 && _taillechoisie <= 70 && _taillechoisie % 10 == 0);
    const std::string first = settings();
    ecriparamusernew();
    const std::string saved = bytes(path);

    defaults();
    getparamuser();
    must(settings() == first);
    ecriparamusernew();
    must(lines(bytes(path)) == lines(saved));

    remove(path.c_str());
    return 0;
}
