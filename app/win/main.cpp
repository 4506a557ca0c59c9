// tavrelo.exe: the STM8S library reference and snippet generator for Windows.
#include <windows.h>
#include <commctrl.h>

#include "app/win/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    tavrelo::win::AppState state;
    state.instance = instance;
    state.storage = tavrelo::win::user_storage();
    return tavrelo::win::run_main_window(state);
}
