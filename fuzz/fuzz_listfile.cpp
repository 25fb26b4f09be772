// Fuzz target: arbitrary bytes read as a text file into a string list and a parameter list.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"

namespace {

void must(bool ok) {
    if (!ok) abort();
}

std::string scratchpath(const char* which) {
    const char* dir = getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/hexa-fuzz-" + std::to_string(getpid()) + which;
}

void writebytes(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    must(f != nullptr);
    must(fwrite(data, 1, size, f) == size);
    fclose(f);
}

std::vector<std::string> texts(const lichavo& list) {
    std::vector<std::string> out;
    for (lichavo::lichanode* p = list.head; p; p = p->next) out.emplace_back(p->text);
    return out;
}

// A read line holds no line end and no trailing blank.
bool clean(const std::string& s) {
    return s.find_first_of("\r\n") == std::string::npos && (s.empty() || s.back() != ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in = scratchpath(".in"), out = scratchpath(".out");
    writebytes(in, data, size);

    lichavo kill, keep;
    must(kill.addfromfilebkill(in.c_str()) == 1);
    must(keep.addfromfilebkeep(in.c_str()) == 1);
    std::vector<std::string> killed = texts(kill), kept = texts(keep), nonempty;
    must(!kept.empty() && kept.back().empty());
    for (const auto& s : kept) {
        must(clean(s));
        if (!s.empty()) nonempty.push_back(s);
    }
    must(nonempty == killed);

    // Written back with CR LF line ends, the lines read again unchanged.
    must(kill.copytofile(out.c_str()) == 1);
    lichavo again;
    must(again.addfromfilebkill(out.c_str()) == 1);
    must(texts(again) == killed);

    // The same file as a parameter list: every line with a name is found under that name,
    // at its own position or at an earlier line of the same key.
    paralivo params;
    must(params.addfromfilebkill(in.c_str()) == 1);
    gstring name, value, code, byname;
    for (short n = 1; n <= params.effectif(); n++) {
        params.getdeux(name, value, n);
        params.getcode(code, n);
        params.getparam(value, n);
        params.getival(n);
        must(strcmp(name.adr(), code.adr()) == 0);
        // Names are looked up through the 16-bit positions of the text routines.
        if (!strchr(params.adr(n), '=') || strlen(params.adr(n)) >= 32767) continue;
        const char* key = code.adr();
        while (*key == ' ') key++;
        short at = params.xipara(key);
        must(at >= 1 && at <= n);
        must(params.getparam(byname, key) == at);
        params.getival(key);
        params.conombre(key);
    }
    params.setparam("fuzz", "1");
    must(params.getival("fuzz") == 1);

    remove(in.c_str());
    remove(out.c_str());
    return 0;
}
