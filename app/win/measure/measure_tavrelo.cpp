// Measures tavrelo's main window: "startup" starts as the program does (its
// kept state read), creates the window (tree filled), paints it and exits;
// "switch" selects every entry of the tree in turn, twice, and times each
// panel switch, the new panel painted.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "app/win/main_window.h"
#include "app/win/tree.h"
#include "app/win/measure/measure_common.h"
#include "app/win/storage.h"
#include "resources/resource.h"

using namespace tavrelo::win;

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    AppState state;
    state.instance = GetModuleHandleW(nullptr);
    state.storage = user_storage();  // as the program starts: the measuring run leaves nothing kept
    const double start = measure::now_ms();
    CreateDialogParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc,
                       reinterpret_cast<LPARAM>(&state));
    ShowWindow(state.main, SW_SHOW);
    UpdateWindow(state.main);
    const double ready = measure::now_ms();
    const long long painted_at = measure::unix_us();
    if (argc > 1 && std::strcmp(argv[1], "switch") == 0) {
        measure::pump();
        fill_all_modules(state);
        // The first pass meets every panel shape for the first time; the
        // second finds panels of each shape kept, as a user's session soon does.
        for (const char* pass : {"tavrelo panel switch, first pass", "tavrelo panel switch"}) {
            std::vector<double> times;
            for (const TreeBinding& binding : state.bindings) {
                if (!binding.entry) continue;
                const double t = measure::now_ms();
                SendMessageW(state.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(binding.item));
                UpdateWindow(state.main);
                times.push_back(measure::now_ms() - t);
                measure::pump();
            }
            measure::report_switches(pass, times);
        }
    } else {
        std::printf("painted at %lld us; ", painted_at);
        std::printf("tavrelo start-up: %.1f ms from process creation to a painted main window with its tree "
                    "(window alone %.1f ms)\n",
                    measure::ms_since_process_start(), ready - start);
    }
    DestroyWindow(state.main);
    return 0;
}
