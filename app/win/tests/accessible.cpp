// Names a screen reader says for the tree, the code pane and the two 复制
// buttons, asked for as a screen reader asks: from another process, through
// the accessible object each window hands out.
#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"

namespace tavrelo::win::test {
namespace {

// What accessible_reader.exe prints for one window: the fields of the object
// the window answers with, and of the system's own object for it.
struct Heard {
    std::vector<std::wstring> answer, system;  // name, role, state, location, children; or {"error …"}
};

std::vector<std::wstring> fields(const std::wstring& line) {
    std::vector<std::wstring> out;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find(L'\t', start)) != std::wstring::npos; start = tab + 1)
        out.push_back(line.substr(start, tab - start));
    out.push_back(line.substr(start));
    return out;
}

// Starts the reader on `windows` and serves its questions (they arrive as
// messages to this thread) until it has finished.
std::vector<Heard> hear(HWND dialog, const std::vector<HWND>& windows) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring exe = path;
    exe = exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"accessible_reader.exe";
    std::wstring command = L"\"" + exe + L"\"";
    for (HWND window : windows) command += L" " + std::to_wstring(reinterpret_cast<ULONG_PTR>(window));
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inherited, 1 << 16)) return {};
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write_end;
    startup.hStdError = write_end;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    CloseHandle(write_end);
    std::string out;
    if (started) {
        const ULONGLONG until = GetTickCount64() + 20000;
        while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0 &&
               GetTickCount64() < until)
            pump(dialog);
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(read_end);
    std::vector<Heard> heard;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        std::vector<std::wstring> line = fields(widen(out.substr(start, end - start)));
        const std::wstring which = line.front();
        line.erase(line.begin());
        if (which == L"answer") heard.emplace_back().answer = line;
        else if (which == L"system" && !heard.empty()) heard.back().system = line;
    }
    return heard;
}

// The accessible object `window` answers with, asked from this process.
IAccessible* accessible_of(HWND window) {
    using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    static const auto from_window = reinterpret_cast<FromWindow>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleObjectFromWindow")));
    IAccessible* object = nullptr;
    if (from_window == nullptr ||
        FAILED(from_window(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

IUnknown* identity(IUnknown* object) {
    IUnknown* unknown = nullptr;
    if (FAILED(object->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&unknown)))) return nullptr;
    unknown->Release();  // the object still holds it
    return unknown;
}

std::wstring caption(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

}  // namespace

WINDOW_SUITE(accessible) {
    runner.run("a screen reader hears each control's own name and the system's everything else; 复制 stays 复制",
               [](Case& c) {
        MainWindow w;
        w.press_ctrl('F');  // the results are made at the first search, and keep their name once hidden
        w.type(L"gpio");
        w.press(VK_ESCAPE);
        w.open(*catalogue().find("CLK:1"));
        w.open(*catalogue().find("GPIO:1"));  // a fresh panel's button is named too
        // Nothing is loaded for accessibility until someone asks.
        CHECK(GetModuleHandleW(L"oleacc.dll") == nullptr);

        const struct {
            const char* what;
            HWND window;
            const wchar_t* name;     // nullptr: the system's, as for any control
            const wchar_t* caption;  // nullptr: not checked
        } controls[] = {
            {"tree", w.state.tree, L"函数目录", nullptr},
            {"search results", w.state.results, L"函数目录", nullptr},
            {"code pane", w.state.code_pane, L"代码窗格", nullptr},
            {"main 复制", GetDlgItem(w.window(), IDOK), L"复制全部代码", L"复制"},
            {"panel 复制", w.control(IDOK), L"复制本函数调用", L"复制"},
            {"search field", w.state.search, nullptr, nullptr},
        };
        std::vector<HWND> windows;
        for (const auto& control : controls) windows.push_back(control.window);
        const std::vector<Heard> heard = hear(w.window(), windows);
        if (!CHECK_EQ(heard.size(), std::size(controls))) return;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const auto& control = controls[i];
            const Heard& h = heard[i];
            if (!CHECK(control.window != nullptr)) continue;
            if (h.answer.size() != 5 || h.system.size() != 5) {  // an error instead of an object
                c.check(false, control.what, __FILE__, __LINE__,
                        "answer " + printable(h.answer.empty() ? L"" : h.answer.front()) + ", system " +
                            printable(h.system.empty() ? L"" : h.system.front()));
                continue;
            }
            CHECK_EQ(h.answer[0], std::wstring(control.name != nullptr ? control.name : h.system[0].c_str()));
            // Role, state, location and children are the system's for this very window.
            for (std::size_t field = 1; field < h.system.size(); ++field) CHECK_EQ(h.answer[field], h.system[field]);
            if (control.caption != nullptr) CHECK_EQ(caption(control.window), std::wstring(control.caption));
        }
        CHECK(GetModuleHandleW(L"oleacc.dll") != nullptr);  // the first check could fail
    });

    runner.run("the answer is one COM object, and leads back to its window", [](Case& c) {
        MainWindow w;
        w.open(*catalogue().find("CLK:1"));
        for (HWND window : {w.state.tree, w.state.code_pane, GetDlgItem(w.window(), IDOK), w.control(IDOK)}) {
            IAccessible* object = accessible_of(window);
            if (!CHECK(object != nullptr)) continue;
            // Every interface it answers gives back the same object: none is the system's.
            IUnknown* self = identity(object);
            for (const IID& iid : {__uuidof(IDispatch), __uuidof(IOleWindow), __uuidof(IEnumVARIANT)}) {
                IUnknown* facet = nullptr;
                if (FAILED(object->QueryInterface(iid, reinterpret_cast<void**>(&facet)))) continue;
                CHECK_EQ(identity(facet), self);
                facet->Release();
            }
            IOleWindow* behind = nullptr;
            if (CHECK(SUCCEEDED(object->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&behind))))) {
                HWND found = nullptr;
                CHECK(SUCCEEDED(behind->GetWindow(&found)));
                CHECK_EQ(found, window);
                behind->Release();
            }
            object->Release();
        }
    });
}

}  // namespace tavrelo::win::test
