// Testing a name, creating a file new, replacing a file at once and flushing a file to disk, in the native build.
#include "foundation/textfile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

byte fipresent(const char* path)
{
    if (path == nullptr) return 0;
    struct stat st;
    // lstat: a link is there even when what it leads to is not; a name that cannot be checked counts as taken.
    if (lstat(path, &st) == 0) return 1;
    return errno == ENOENT || errno == ENOTDIR ? 0 : 1;
}

FILE* creenouveau(const char* path, byte* pris)
{
    *pris = 0;
    if (path == nullptr) return nullptr;
    // O_EXCL fails on any name already taken, a link included; O_NOFOLLOW says so once more.
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        *pris = errno == EEXIST ? 1 : 0;
        return nullptr;
    }
    FILE* f = fdopen(fd, "wb");
    if (f == nullptr) {
        close(fd);
        unlink(path);
    }
    return f;
}

byte remplacefi(const char* from, const char* to)
{
    return from != nullptr && to != nullptr && rename(from, to) == 0 ? 1 : 0;
}

byte synchrofi(FILE* handle)
{
    return handle != nullptr && fsync(fileno(handle)) == 0 ? 1 : 0;
}
