// The soak: 10,000 panel switches with random control states and copies,
// for tavrelo's real main window ("tavrelo") or for a bare Win32 program of
// the same shape ("bare": a 530-item tree whose selection replaces a child
// dialog made from a prepared resource-style template, its lists filled one
// string at a time). Prints the working set, private bytes, GDI and USER
// objects as they grow, and the switch times. Figures, not a test.
//
//   tavrelo_soak MODE [SWITCHES] [--nodes | --no-copies]    --nodes: select module nodes only
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/win/main_window.h"
#include "app/win/tree.h"
#include "app/win/measure/measure_common.h"
#include "app/win/notice.h"
#include "app/win/panel.h"
#include "app/win/panel_template.h"
#include "app/win/text.h"
#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "resources/resource.h"

namespace {

using namespace tavrelo;
using namespace tavrelo::win;

// One row of the growth table: the switch count it was taken at, working set and private bytes in
// MiB (bytes divided by 1,048,576), and the GDI and USER object counts.
struct Sample {
    int switches;
    double working_set_mb, private_mb;
    DWORD gdi, user;
};

// GDI objects of this process. Wine's GetGuiResources counts none, but Wine
// keeps its handle table where Windows once did, at the PEB's
// GdiSharedHandleTable (offset 0xF8 on x64): 24-byte entries, type 0 when free.
DWORD gdi_objects() {
    // A count of zero is read as "not counted", so the handle table is walked only then; a nonzero
    // count is returned as the system gives it.
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return counted;
    const auto* peb = reinterpret_cast<const BYTE*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const auto* table = *reinterpret_cast<const BYTE* const*>(peb + 0xF8);
    // With no table there is nothing to walk, and the count is 0.
    if (table == nullptr) return 0;
    DWORD used = 0;
    // Slot i starts at i * 24, so its Type byte is at i * 24 + 14; slot 2's, for example, is at
    // byte 62. The result is the number of used slots among all 0x10000.
    for (std::size_t i = 0; i < 0x10000; ++i) used += table[i * 24 + 14] != 0;  // the entry's Type byte
    return used;
}

// Kernel plus user time of the calling thread, in milliseconds: FILETIME counts 100 ns ticks, so
// 25,000 ticks give 2.5 ms.
double thread_cpu_ms() {
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    // Joins the two 32-bit halves into one 64-bit tick count.
    auto ticks = [](FILETIME f) { return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10000.0;
}

// Takes one Sample at `switches`: memory figures come from the process counters, and the object
// counts from gdi_objects and GetGuiResources.
Sample sample(int switches) {
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    // The call is declared on the base struct, so the extended one is passed through a cast; `cb`
    // and the size both give the extended size, which is why PrivateUsage is filled.
    K32GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    return {switches, memory.WorkingSetSize / 1048576.0, memory.PrivateUsage / 1048576.0,
            gdi_objects(), GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
}

// One entry as the soak drives it: its tree item and its laid-out controls.
struct Target {
    HTREEITEM item;
    // Laid out once when the program opens; scramble and the bare child dialog both read it.
    PanelLayout layout;
};

// What each program gives the driver.
struct Program {
    // The handles are read once, after the window is made. The callbacks are plain function
    // pointers, so they can reach their program's state only through the globals `bare` and `app`.
    HWND main, tree, pane;
    std::vector<HTREEITEM> nodes;  // the module nodes
    HWND (*panel)();                // the current panel or child dialog
    void (*copy)(HWND panel);       // the panel's Copy
    void (*copy_all)();             // the main Copy
};

// ---- the bare program -------------------------------------------------------

struct Bare {
    // Only one child dialog exists at a time: `child` is destroyed before the next is made.
    // `templates`, `layouts` and `items` are filled in step, so entry index i means the same entry
    // in all three.
    HWND main = nullptr, tree = nullptr, pane = nullptr, child = nullptr;
    std::vector<std::vector<WORD>> templates;                // one per entry, prepared like resources
    std::vector<const PanelLayout*> layouts;                 // what each child dialog fills
    // Looked up by a linear search at each selection; module nodes and the about item are not
    // here.
    std::vector<std::pair<HTREEITEM, int>> items;            // tree item to entry index
} bare;

// Handles only WM_INITDIALOG. `lparam` is the PanelLayout pointer given to
// CreateDialogIndirectParamW, and its values go into the new controls: checked radios, field
// texts, and each choice list filled one string at a time before its default is selected. TRUE
// lets the dialog set the default focus.
INT_PTR CALLBACK bare_child_proc(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
    if (message != WM_INITDIALOG) return FALSE;
    const PanelLayout& layout = *reinterpret_cast<const PanelLayout*>(lparam);
    for (const LayoutItem& item : layout.items) {
        if (item.kind == LayoutItem::Kind::radio && item.checked) CheckDlgButton(dialog, item.id, BST_CHECKED);
        if (item.kind == LayoutItem::Kind::text_field) SetDlgItemTextW(dialog, item.id, widen(item.text).c_str());
        if (item.kind == LayoutItem::Kind::choice) {
            // Each widened string is a temporary that lives until the end of the full expression,
            // so its pointer is still valid while CB_ADDSTRING runs.
            for (std::size_t i = 0; i < item.list->size(); ++i)
                SendDlgItemMessageW(dialog, item.id, CB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(widen(item.list->display(i)).c_str()));
            SendDlgItemMessageW(dialog, item.id, CB_SETCURSEL, item.default_index, 0);
        }
    }
    return TRUE;
}

// Returns TRUE for WM_INITDIALOG and FALSE for everything else, so the dialog manager keeps its
// default handling. `lparam` is read as an NMHDR only after the message is known to be WM_NOTIFY,
// because the `||` stops early.
INT_PTR CALLBACK bare_main_proc(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lparam)->code != TVN_SELCHANGEDW) return FALSE;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEWW*>(lparam)->itemNew.hItem;
    // Selecting a module node or the about item matches no pair, so the child dialog already shown
    // stays.
    for (const auto& [tree_item, index] : bare.items) {
        if (tree_item != item) continue;
        // The old child goes before the new one is made, so switching never leaves two children.
        if (bare.child != nullptr) DestroyWindow(bare.child);
        bare.child = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                reinterpret_cast<LPCDLGTEMPLATEW>(bare.templates[index].data()),
                                                dialog, bare_child_proc,
                                                reinterpret_cast<LPARAM>(bare.layouts[index]));
        // Moves the child within the main dialog's client area and keeps the size its template
        // gives.
        SetWindowPos(bare.child, nullptr, 220, 11, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(bare.child, SW_SHOW);
    }
    return FALSE;
}

// Adds `label` as the last child of `parent` (TVI_ROOT for a top-level item). `text` outlives the
// synchronous SendMessageW, so pszText stays valid for the call; the tree's new item handle is
// returned.
HTREEITEM insert(HWND tree, HTREEITEM parent, std::string_view label) {
    const std::wstring text = widen(label);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Builds the bare tree in catalogue order: the about item first, then each module node with its
// entries under it. Every entry becomes a Target, then gets its prepared template and its place in
// the lookup tables.
Program open_bare(std::vector<Target>& targets_out) {
    // The main dialog holds the tree, the pane and the Copy button where tavrelo's do.
    bare.main = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MAIN), nullptr, bare_main_proc, 0);
    bare.tree = GetDlgItem(bare.main, IDC_TREE);
    bare.pane = GetDlgItem(bare.main, IDC_CODE_PANE);
    // Aggregate initialisation sets the three handles; `nodes` and the callbacks are filled below.
    Program program{bare.main, bare.tree, bare.pane};
    insert(bare.tree, TVI_ROOT, catalogue().about.label);
    for (const Module* module : catalogue().modules) {
        const HTREEITEM node = insert(bare.tree, TVI_ROOT, module->label);
        program.nodes.push_back(node);
        for (Entry entry : *module) {
            const HTREEITEM item = insert(bare.tree, node, entry.label());
            targets_out.push_back({item, layout_panel(entry)});
        }
    }
    // The layout pointers are taken only after `targets_out` has stopped growing, so a
    // reallocation during the fill above cannot leave them dangling; any later growth of the
    // vector would.
    for (std::size_t i = 0; i < targets_out.size(); ++i) {
        bare.templates.push_back(panel_template(targets_out[i].layout));
        bare.layouts.push_back(&targets_out[i].layout);
        bare.items.push_back({targets_out[i].item, static_cast<int>(i)});
    }
    // These lambdas capture nothing, which lets them convert to the Program's function pointers.
    program.panel = [] { return bare.child; };
    // Puts a fixed snippet on the clipboard and appends it to the pane. `sizeof snippet` includes
    // the closing NUL that CF_UNICODETEXT needs. The block is freed only when SetClipboardData
    // refuses it; once accepted, the clipboard owns it.
    program.copy = [](HWND) {
        const wchar_t snippet[] = L"BARE_Copy(ENABLE);\r\n";
        if (OpenClipboard(bare.main)) {
            EmptyClipboard();
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof snippet);
            std::memcpy(GlobalLock(block), snippet, sizeof snippet);
            GlobalUnlock(block);
            if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
            CloseClipboard();
        }
        // Putting the selection at the text's end makes EM_REPLACESEL append. FALSE keeps the
        // insertion out of the undo buffer.
        const int end = GetWindowTextLengthW(bare.pane);
        SendMessageW(bare.pane, EM_SETSEL, end, end);
        SendMessageW(bare.pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(snippet));
    };
    // Empties the pane, as the main Copy is called every 50th copy.
    program.copy_all = [] { SetWindowTextW(bare.pane, L""); };
    return program;
}

// ---- tavrelo ----------------------------------------------------------------

AppState app;

// Drives the real main window. The notifier is silenced first, and the handles are read from `app`
// right after CreateDialogParamW, so MainDialogProc must have stored them by the time it returns.
Program open_tavrelo(std::vector<Target>& targets_out) {
    app.instance = GetModuleHandleW(nullptr);
    set_notifier([](HWND, std::wstring_view) {});  // a busy clipboard must not stop the run
    CreateDialogParamW(app.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc,
                       reinterpret_cast<LPARAM>(&app));
    Program program{app.main, app.tree, app.code_pane};
    // Only bindings that carry an entry become targets; those without one are skipped here.
    fill_all_modules(app);
    for (const TreeBinding& binding : app.bindings) {
        if (!binding.entry) continue;
        targets_out.push_back({binding.item, layout_panel(*binding.entry)});
    }
    // Walks the top-level items only. Each one without a binding counts as a module node for
    // --nodes.
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(app.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
         item != nullptr;
         item = reinterpret_cast<HTREEITEM>(SendMessageW(app.tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                         reinterpret_cast<LPARAM>(item))))
        if (find_binding(app, item) == nullptr) program.nodes.push_back(item);
    program.panel = [] { return app.panel; };
    // Both copies press the window's IDOK button, as a click would, so the program's own Copy
    // handlers run.
    program.copy = [](HWND panel) { SendMessageW(GetDlgItem(panel, IDOK), BM_CLICK, 0, 0); };
    program.copy_all = [] { SendMessageW(GetDlgItem(app.main, IDOK), BM_CLICK, 0, 0); };
    return program;
}

// ---- the run ----------------------------------------------------------------

// Random states for the panel's controls, the same sequence for both programs.
void scramble(HWND panel, const PanelLayout& layout, std::mt19937& random) {
    for (const LayoutItem& item : layout.items) {
        HWND control = GetDlgItem(panel, item.id);
        switch (item.kind) {
        case LayoutItem::Kind::radio:
            if (random() % 2 == 0) SendMessageW(control, BM_CLICK, 0, 0);
            break;
        case LayoutItem::Kind::choice:
            SendMessageW(control, CB_SETCURSEL, random() % item.list->size(), 0);
            break;
        case LayoutItem::Kind::text_field: {
            std::wstring text(random() % 25, L'x');
            for (wchar_t& ch : text) ch = static_cast<wchar_t>(L'a' + random() % 26);
            SetWindowTextW(control, text.c_str());
            break;
        }
        default:
            break;
        }
    }
}

// Dispatches everything already queued for this thread and returns without waiting for more.
void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Where a switch spends its time: each step of tavrelo's panel switch and of
// the bare one, summed over the same entries, in this thread's processor time.
void profile(HWND main, const std::vector<Target>& targets, const std::vector<Entry>& entries) {
    const char* steps[] = {"layout and template", "create (WM_INITDIALOG)", "place and show", "paint", "destroy"};
    for (int way = 0; way < 2; ++way) {
        double spent[5] = {};
        // Being static, it is made once and outlives both ways and every panel.
        static Session session;  // the panels keep a pointer to it
        std::mt19937 random(7);
        for (int i = 0; i < 1000; ++i) {
            const std::size_t pick = random() % targets.size();
            double t = thread_cpu_ms();
            // Adds the time since the last lap to `step` and starts the next step from now.
            auto lap = [&](int step) { const double now = thread_cpu_ms(); spent[step] += now - t; t = now; };
            HWND panel = nullptr;
            if (way == 0) {
                session.open(reference_of(entries[pick]));
                panel = create_panel(GetModuleHandleW(nullptr), main, session);
                lap(1);
            } else {
                const std::vector<WORD> words = panel_template(targets[pick].layout);
                lap(0);
                panel = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                                   main, bare_child_proc, reinterpret_cast<LPARAM>(&targets[pick].layout));
                lap(1);
            }
            // From here on both ways run the same steps on the panel they made.
            SetWindowPos(panel, nullptr, 220, 11, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ShowWindow(panel, SW_SHOW);
            lap(2);
            UpdateWindow(main);
            lap(3);
            DestroyWindow(panel);
            lap(4);
        }
        std::printf("%s, 1000 switches:", way == 0 ? "tavrelo create_panel" : "bare");
        for (int step = 0; step < 5; ++step) std::printf(" %s %.0f ms;", steps[step], spent[step]);
        std::printf("\n");
    }
}

}  // namespace

// Only one flag is read, in argv[3]: --nodes, --no-copies or --profile. SWITCHES defaults to
// 10,000, and any mode but "bare" drives tavrelo.
int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const bool is_bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const int switches = argc > 2 ? std::atoi(argv[2]) : 10000;
    const bool nodes_only = argc > 3 && std::strcmp(argv[3], "--nodes") == 0;
    const bool no_copies = argc > 3 && std::strcmp(argv[3], "--no-copies") == 0;
    std::vector<Target> targets;
    // Leaves room for up to 600 targets without a reallocation.
    targets.reserve(600);
    Program program = is_bare ? open_bare(targets) : open_tavrelo(targets);
    // The window is shown, painted and left with an empty queue before the first timed switch.
    ShowWindow(program.main, SW_SHOW);
    UpdateWindow(program.main);
    pump();

    if (argc > 3 && std::strcmp(argv[3], "--profile") == 0) {
        std::vector<Entry> entries;
        for (const Module* module : catalogue().modules)
            for (Entry entry : *module) entries.push_back(entry);
        profile(program.main, targets, entries);
        return 0;
    }

    // A fixed seed gives every run the same picks and control states.
    std::mt19937 random(20261213);
    std::vector<Sample> samples;
    std::vector<double> times;
    double cpu_ms = 0;
    int copies = 0;
    for (int i = 1; i <= switches; ++i) {
        const std::size_t pick = random() % (nodes_only ? program.nodes.size() : targets.size());
        const HTREEITEM item = nodes_only ? program.nodes[pick] : targets[pick].item;
        const double cpu = thread_cpu_ms(), t = measure::now_ms();
        // Selecting the item makes the tree tell its parent at once, so the panel switch happens
        // inside this call; UpdateWindow then paints it. The wall time covers both, and `cpu_ms`
        // gathers this thread's processor time for the same span.
        SendMessageW(program.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
        UpdateWindow(program.main);
        times.push_back(measure::now_ms() - t);
        cpu_ms += thread_cpu_ms() - cpu;
        if (!nodes_only && program.panel() != nullptr) {
            scramble(program.panel(), targets[pick].layout, random);
            // `random()` is drawn before `no_copies` is tested, so the random sequence, and so
            // every later pick, is the same with or without --no-copies.
            if (random() % 3 == 0 && !no_copies) {
                program.copy(program.panel());
                if (++copies % 50 == 0) program.copy_all();  // the pane does not grow without end
            }
        }
        pump();
        // Samples at switch 1 and at every 500th; the table below prints only 1, 500 and the
        // thousands.
        if (i == 1 || i % 500 == 0) samples.push_back(sample(i));
    }

    const char* name = is_bare ? "bare" : "tavrelo";
    std::printf("%s%s: %d switches, %d copies\n", name, nodes_only ? " (module nodes only)" : "", switches, copies);
    std::printf("  %8s %10s %10s %6s %6s\n", "switches", "WS MB", "private MB", "GDI", "USER");
    for (const Sample& s : samples)
        if (s.switches == 1 || s.switches % 1000 == 0 || s.switches == 500)
            std::printf("  %8d %10.2f %10.2f %6lu %6lu\n", s.switches, s.working_set_mb, s.private_mb, s.gdi, s.user);
    // Growth is measured from the sample at switch 500 to the last one. With 10,000 switches, per
    // = 1000 / 9500 ≈ 0.105, so a rise of 9.5 MB prints as +1.000 MB.
    const auto from = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.switches == 500; });
    if (from != samples.end() && samples.back().switches > 500) {
        const double per = 1000.0 / (samples.back().switches - from->switches);
        std::printf("%s growth per 1,000 switches after the first 500: working set %+.3f MB, private %+.3f MB, "
                    "GDI %+.2f, USER %+.2f\n",
                    name, (samples.back().working_set_mb - from->working_set_mb) * per,
                    (samples.back().private_mb - from->private_mb) * per,
                    (static_cast<double>(samples.back().gdi) - from->gdi) * per,
                    (static_cast<double>(samples.back().user) - from->user) * per);
    }
    measure::report_switches(is_bare ? "bare switch" : "tavrelo switch", times);
    // The mean of the summed processor time over all `switches`.
    std::printf("%s switch, this thread's processor time: mean %.3f ms\n", name, cpu_ms / switches);
    DestroyWindow(program.main);
    return 0;
}
