// Another program that holds the clipboard open, as a clipboard manager or a
// remote-desktop client may: the window tests start it to make the clipboard
// busy. It opens the clipboard, signals HELD, keeps it until RELEASE is
// signalled (or for MS milliseconds when given), then closes it and exits.
//
//   clipboard_holder HELD RELEASE [MS]    (names of events; made when missing)
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    HANDLE held = CreateEventW(nullptr, TRUE, FALSE, argv[1]);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, argv[2]);
    if (held == nullptr || release == nullptr) return 2;
    bool open = false;
    for (int attempt = 0; attempt < 500 && !open; ++attempt) {
        open = OpenClipboard(nullptr) != FALSE;
        if (!open) Sleep(10);
    }
    if (!open) return 3;
    SetEvent(held);
    if (argc > 3) Sleep(static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)));
    else WaitForSingleObject(release, 60000);
    CloseClipboard();
    return 0;
}
