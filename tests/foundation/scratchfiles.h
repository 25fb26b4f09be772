// Test helpers: whole files written and read back byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

inline void putfile(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// The bytes of the file, or "<missing>" when it does not open.
inline std::string getfile(const std::string& path) {
    std::string s;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return "<missing>";
    int c;
    while ((c = getc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}
