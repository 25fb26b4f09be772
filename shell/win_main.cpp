// The program's entry: the start-up, then the message loop.
#include <windows.h>

#include "shell/win_windowproc.h"

// Starts the game through demarrejeu, whose non-null result is an error text shown before leaving,
// then dispatches messages until WM_QUIT, whose code becomes the exit code.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showcmd) {
    const demarrage programme = {nullptr, nullptr, 1, 1};
    if (const char* echec = demarrejeu(instance, showcmd, programme)) {
        MessageBoxA(nullptr, echec, "Error!", MB_SYSTEMMODAL | MB_ICONEXCLAMATION);
        return 0;
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
