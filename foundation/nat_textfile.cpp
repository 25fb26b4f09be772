// Testing a name, creating a file new, opening one to read, replacing it at once, flushing it, natively.
#include "foundation/textfile.h"
#include "foundation/nat_textfile.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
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

namespace {

// The path whose reads fail, after how many bytes, for how many openings more; an empty path: none.
std::string pannechemin;
int panneoctets = 0;
int pannefois = 0;

// A file read through the C library's custom streams, failing once its allowance of bytes is spent.
struct lecturepanne {
    int fd;
    long reste;
};

ssize_t lirepanne(void* c, char* buf, size_t n)
{
    lecturepanne* l = static_cast<lecturepanne*>(c);
    if (l->reste <= 0) {
        errno = EIO;
        return -1;
    }
    if ((long)n > l->reste) n = (size_t)l->reste;
    ssize_t r = read(l->fd, buf, n);
    if (r > 0) l->reste -= r;
    return r;
}

int fermepanne(void* c)
{
    lecturepanne* l = static_cast<lecturepanne*>(c);
    int r = close(l->fd);
    delete l;
    return r;
}

}  // namespace

void pannelecture(const char* path, int octets, int fois)
{
    pannechemin = path != nullptr ? path : "";
    panneoctets = octets;
    pannefois = path != nullptr ? fois : 0;
}

FILE* ouvrelecture(const char* path)
{
    if (path == nullptr) return nullptr;
    if (pannefois <= 0 || pannechemin != path) return fopen(path, "rb");
    pannefois--;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    cookie_io_functions_t fonctions = {lirepanne, nullptr, nullptr, fermepanne};
    lecturepanne* l = new lecturepanne{fd, panneoctets};
    FILE* f = fopencookie(l, "rb", fonctions);
    if (f == nullptr) fermepanne(l);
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
