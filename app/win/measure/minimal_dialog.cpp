// The yardstick: a minimal dialog program under the same Wine. "startup"
// creates a small dialog, paints it and exits; "switch" replaces a small
// child dialog as often as tavrelo has entries, each painted.
// Built again as the bare window: tavrelo's main window as its resource has
// it (controls and menu, empty), with no code of tavrelo's behind it — what
// any program showing that window pays before doing anything.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "app/win/measure/measure_common.h"
#ifdef TAVRELO_BARE_WINDOW
#include "resources/resource.h"
#endif

namespace {

#ifdef TAVRELO_BARE_WINDOW
constexpr int main_dialog = IDD_MAIN;
constexpr const char* what = "bare window";
#else
constexpr int main_dialog = 1;
constexpr const char* what = "minimal";
#endif

INT_PTR CALLBACK dialog_proc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const double start = tavrelo::win::measure::now_ms();
    HWND main = CreateDialogParamW(instance, MAKEINTRESOURCEW(main_dialog), nullptr, dialog_proc, 0);
    ShowWindow(main, SW_SHOW);
    UpdateWindow(main);
    const double ready = tavrelo::win::measure::now_ms();
    const long long painted_at = tavrelo::win::measure::unix_us();
    if (argc > 1 && std::strcmp(argv[1], "switch") == 0) {
        const int count = argc > 2 ? std::atoi(argv[2]) : 505;
        tavrelo::win::measure::pump();
        std::vector<double> times;
        HWND child = nullptr;
        for (int round = 0; round < 2; ++round) {
            times.clear();
            for (int i = 0; i < count; ++i) {
                const double t = tavrelo::win::measure::now_ms();
                if (child != nullptr) DestroyWindow(child);
                child = CreateDialogParamW(instance, MAKEINTRESOURCEW(2), main, dialog_proc, 0);
                SetWindowPos(child, nullptr, 220, 11, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                ShowWindow(child, SW_SHOW);
                UpdateWindow(main);
                times.push_back(tavrelo::win::measure::now_ms() - t);
                tavrelo::win::measure::pump();
            }
        }
        tavrelo::win::measure::report_switches("minimal child-dialog switch", times);
    } else {
        std::printf("painted at %lld us; ", painted_at);
        std::printf("%s start-up: %.1f ms from process creation to a painted dialog (window alone %.1f ms)\n", what,
                    tavrelo::win::measure::ms_since_process_start(), ready - start);
    }
    DestroyWindow(main);
    return 0;
}
