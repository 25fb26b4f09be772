// Test helpers: whole files written and read back byte for byte, and a scratch directory per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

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

// A fresh directory in the working directory for each test, named after the test with a prefix
// (the tests run in parallel processes), removed afterwards with everything in it.
class ScratchDirTest : public ::testing::Test {
protected:
    std::string root;

    explicit ScratchDirTest(const char* prefix) : prefix_(prefix) {}
    void SetUp() override {
        root = prefix_ + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directory(root);
    }
    void TearDown() override {
        std::error_code ec;
        // Read-only entries would stop the removal.
        for (auto& e : std::filesystem::recursive_directory_iterator(root, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root, ec);
    }
    std::string at(const std::string& name) const { return root + "/" + name; }
    // The names directly in the directory.
    std::set<std::string> names() const {
        std::set<std::string> s;
        for (auto& e : std::filesystem::directory_iterator(root)) s.insert(e.path().filename().string());
        return s;
    }

private:
    std::string prefix_;
};
