// Replacing a file at once and flushing a file to disk, on Windows.
#include "foundation/textfile.h"

#include <io.h>
#include <windows.h>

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
