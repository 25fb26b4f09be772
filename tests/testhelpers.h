// Helpers shared by the test suites: a list's texts and a list filled from texts, comma lists and comma
// records as texts, a heap string taken over, texts lowered and sorted, random lattice paths, and a tick
// count under the test's hand.
#pragma once

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "foundation/lichavo.h"

// The texts of a list, in order.
inline std::vector<std::string> items(const lichavo& list) {
    std::vector<std::string> out;
    for (lichavo::lichanode* p = list.head; p; p = p->next) out.emplace_back(p->text);
    return out;
}

// The texts of a list, each followed by "|".
inline std::string joined(const lichavo& list) {
    std::string r;
    for (short n = 1; n <= list.effectif(); n++) r += std::string(list.adr(n)) + "|";
    return r;
}

inline const char* ctexte(const std::string& t) { return t.c_str(); }
inline const char* ctexte(const char* t) { return t; }

// A list (or a parameter list) emptied, then given the texts in order.
template <class L, class T = std::string> void fill(L& list, const std::vector<T>& texts) {
    list.clear();
    for (const T& t : texts) list.padd(ctexte(t));
}

// The items of a comma list, each followed by a comma: "a,b," gives a and b (a text after the last comma
// is no item).
inline std::vector<std::string> commaitems(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0, comma;
    while ((comma = text.find(',', start)) != std::string::npos) {
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// The fields of a comma record, trimmed of blanks: "a, b" gives a and b, "a," gives a and "".
inline std::vector<std::string> fields(const std::string& line) {
    auto trim = [](const std::string& s) {
        size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t k = 0; k <= line.size(); k++)
        if (k == line.size() || line[k] == ',') {
            out.push_back(trim(line.substr(start, k - start)));
            start = k + 1;
        }
    return out;
}

// The text of a heap string, which is released.
inline std::string take(char* s) {
    std::string r(s);
    delete[] s;
    return r;
}

// The text with its ASCII letters in lower case.
inline std::string lower(std::string s) {
    for (char& c : s) c = (char)std::tolower((unsigned char)c);
    return s;
}

inline std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A path of up to maxlen letters "A".."F", some followed by a repeat digit from 2 to 9.
inline std::string randompath(std::mt19937& rng, int maxlen) {
    std::uniform_int_distribution<int> len(0, maxlen), letter(0, 5), digit(0, 9);
    std::string s;
    for (int i = len(rng); i > 0; i--) {
        s += (char)('A' + letter(rng));
        int d = digit(rng);
        if (d >= 2) s += (char)('0' + d);
    }
    return s;
}

// A tick count that moves only when the test moves it (settickssource(readfake)).
inline unsigned int faketicks = 0;
inline unsigned int readfake() { return faketicks; }
