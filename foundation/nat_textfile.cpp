// Replacing a file at once and flushing a file to disk, in the native build.
#include "foundation/textfile.h"

#include <cstdio>

#include <unistd.h>

byte remplacefi(const char* from, const char* to)
{
    return from != nullptr && to != nullptr && rename(from, to) == 0 ? 1 : 0;
}

byte synchrofi(FILE* handle)
{
    return handle != nullptr && fsync(fileno(handle)) == 0 ? 1 : 0;
}
