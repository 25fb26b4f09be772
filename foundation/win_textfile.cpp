// Testing a name, creating a file new, opening one to read, replacing it at once, flushing it, on Windows.
#include "foundation/textfile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

byte fipresent(const char* path)
{
    if (path == nullptr) return 0;
    // The attributes come without opening the file, so a file held without sharing is still seen.
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return 1;
    DWORD e = GetLastError();
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND || e == ERROR_INVALID_NAME ? 0 : 1;
}

FILE* creenouveau(const char* path, byte* pris)
{
    *pris = 0;
    if (path == nullptr) return nullptr;
    // CREATE_NEW fails on any name already taken: an existing file is never opened, nor a Unix link
    // followed under Wine. No sharing: no other program opens the file while it is written.
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD e = GetLastError();
        // A directory or a file held by another program may be refused with another code: the name still
        // counts as taken when something stands there.
        *pris = e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS ||
                        GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES
                    ? 1
                    : 0;
        return nullptr;
    }
    int fd = _open_osfhandle((intptr_t)h, _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        DeleteFileA(path);
        return nullptr;
    }
    FILE* f = _fdopen(fd, "wb");
    if (f == nullptr) {
        _close(fd);
        DeleteFileA(path);
    }
    return f;
}

FILE* ouvrelecture(const char* path)
{
    // The runtime's read turns a failed ReadFile (a locked byte range, an I/O error) into the stream's
    // error flag, which the reader tests.
    return path != nullptr ? fopen(path, "rb") : nullptr;
}

byte remplacefi(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr) return 0;
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 1 : 0;
}

byte synchrofi(FILE* handle)
{
    if (handle == nullptr) return 0;
    HANDLE h = (HANDLE)_get_osfhandle(_fileno(handle));
    return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) ? 1 : 0;
}
