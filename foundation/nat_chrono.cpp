// The system tick count of the chronometers in the native build: the steady clock in milliseconds.
#include "foundation/chrono.h"

#include <chrono>

unsigned int systemtickcount() {
    using namespace std::chrono;
    return (unsigned int)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
