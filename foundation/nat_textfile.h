// The native build's stand-in for a read that fails part-way, for tests of the readers of whole files.
#pragma once

// The next fois times that ouvrelecture opens exactly this path, it gives a stream whose reads fail (EIO,
// the stream's error flag set) once octets bytes of the file were read, as an I/O error or a byte range
// locked by another program fails them on Windows. A null path puts plain opening back.
void pannelecture(const char* path, int octets, int fois);
