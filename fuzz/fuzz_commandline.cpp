// Fuzz target: the program path and command line as the system gives them, and the name guard's parse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/gstring.h"
#include "foundation/startup.h"
#include "foundation/textsearch.h"

namespace {

void must(bool ok) {
    if (!ok) abort();
}

bool trimmed(const char* s) {
    size_t n = strlen(s);
    return n == 0 || (s[0] != ' ' && s[n - 1] != ' ');
}

}  // namespace

// The bytes hold the module path, the command line and the expected name, separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string parts[3];
    int k = 0;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0 && k < 2)
            k++;
        else
            parts[k] += static_cast<char>(data[i]);
    }
    enregistreprog(parts[0].c_str(), parts[1].c_str());
    must(strchr(_programmexe.text, '\\') == nullptr && strchr(_licommande.text, '\\') == nullptr);
    must(_licommande.len() <= static_cast<int>(parts[1].size()));

    gstring cible;
    byte ok = killexecible(cible, _licommande.text);
    must(ok == (cible.len() > 0 ? 1 : 0));
    must(trimmed(cible.text));
    if (ok) {
        must(debuli(_licommande.text, "killexe="));
        // The name read back from the argument that the guard builds for it.
        gstring again, argument;
        argument.set("killexe=", cible.text);
        must(killexecible(again, argument.text) == 1 && strcmp(again.text, cible.text) == 0);
    }

    gstring attendu, actuel;
    nomexeattendu(attendu, parts[2].c_str());
    nomexeactuel(actuel, _programmexe.text);
    must(trimmed(attendu.text) && trimmed(actuel.text));
    must(strpbrk(attendu.text, "/\\") == nullptr && strpbrk(actuel.text, "/\\") == nullptr);
    must(finli(attendu.text, ".exe"));
    return 0;
}
