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
#include "foundation/textfile.h"
#include "foundation/textsearch.h"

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

// The value that reading the key gives: the first line of the key, found by a plain scan.
std::string reference(const std::vector<std::string>& lines, const std::string& key, size_t* at) {
    const std::string keyeq = key + "=";
    for (size_t j = 0; j < lines.size(); j++) {
        if (!debuli(lines[j].c_str(), keyeq.c_str())) continue;
        *at = j + 1;
        std::vector<char> copy(lines[j].begin(), lines[j].end());
        copy.push_back(0);
        debute(copy.data(), keyeq.c_str());
        return copy.data();
    }
    *at = 0;
    return "";
}

// The readings of the file one line at a time through the stream reader, the final one included.
std::vector<std::string> bystream(const std::string& path) {
    std::vector<std::string> out;
    FILE* f = nullptr;
    byte eof = 0;
    must(openin(&f, path.c_str(), &eof) == 1);
    while (!eof) {
        char* l = heaplinput(f, &eof);
        out.emplace_back(l);
        delete[] l;
    }
    fclose(f);
    return out;
}

}  // namespace

// An input that begins with the byte 0xFE and two count bytes is the rest of it, up to a byte 0xFF,
// repeated that many times (at most 65,536 times, at most 512 KB), then what follows the 0xFF: files of
// more lines than a 16-bit position counts, with lines of their own at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in = scratchpath(".in"), out = scratchpath(".out");
    std::string file(reinterpret_cast<const char*>(data), size);
    if (size >= 3 && data[0] == 0xFE) {
        size_t times = 1 + data[1] * 256u + data[2];
        std::string unit = file.substr(3), tail;
        size_t cut = unit.find('\xff');
        if (cut != std::string::npos) {
            tail = unit.substr(cut + 1);
            unit.resize(cut);
        }
        if (!unit.empty() && times > (512u << 10) / unit.size()) times = (512u << 10) / unit.size();
        file.clear();
        for (size_t t = 0; t < times; t++) file += unit;
        file += tail;
    }
    writebytes(in, reinterpret_cast<const uint8_t*>(file.data()), file.size());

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
    must(bystream(in) == kept);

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
    // Positions are checked on the first lines (each lookup walks the list), keys on a sample of all.
    const short checked = params.effectif() < 300 ? params.effectif() : 300;
    for (short n = 1; n <= checked; n++) {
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
        if (killed.size() < 5000) params.conombre(key);   // a walk of the whole list
    }
    const size_t step = killed.size() / 8 + 1;
    for (size_t i = killed.size() > 32767 ? 32767 : 0; i < killed.size(); i += step) {
        const char* line = killed[i].c_str();
        const char* eq = strchr(line, '=');
        if (!eq) continue;
        const char* key = line;
        while (*key == ' ') key++;
        if (key > eq) continue;
        const std::string name(key, eq);
        size_t at = 0;
        const std::string value = reference(killed, name, &at);
        must(at >= 1 && at <= i + 1);
        must(params.getparam(byname, name.c_str()) == (at <= 32767 ? static_cast<short>(at) : 0));
        must(value == byname.adr());
        must(params.xipara(name.c_str()) == (at <= 32767 ? static_cast<short>(at) : 0));
    }
    params.setparam("fuzz", "1");
    must(params.getival("fuzz") == 1);

    remove(in.c_str());
    remove(out.c_str());
    return 0;
}
