// A screen reader's view of some windows, from another process as a screen
// reader has it: the window tests start it with window handles (decimal)
// and read what it prints, one line per window and per object:
//
//   answer<TAB>name<TAB>role<TAB>state<TAB>left,top,width,height<TAB>children
//   system<TAB>...the same for the system's own object of that window
//
// "answer" is what the window gives when asked (AccessibleObjectFromWindow),
// "system" what the system alone would say; a failure prints "error <hr>".
// Text is UTF-8.
#include <windows.h>
#include <oleacc.h>

#include <cwchar>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    if (text == nullptr) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

std::string error(HRESULT hr) {
    char text[32];
    wsprintfA(text, "error %08lx", static_cast<unsigned long>(hr));
    return text;
}

std::string describe(IAccessible* object) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT named = object->get_accName(self, &name);
    std::string line = named == S_OK ? utf8(name) : error(named);
    SysFreeString(name);
    const auto add = [&line](char separator, long number) {
        line += separator;
        line += std::to_string(number);
    };
    VARIANT role{}, state{};
    object->get_accRole(self, &role);
    object->get_accState(self, &state);
    add('\t', role.vt == VT_I4 ? role.lVal : -1);
    add('\t', state.vt == VT_I4 ? state.lVal : -1);
    VariantClear(&role);
    VariantClear(&state);
    long x = 0, y = 0, w = 0, h = 0, children = -1;
    object->accLocation(&x, &y, &w, &h, self);
    object->get_accChildCount(&children);
    add('\t', x);
    add(',', y);
    add(',', w);
    add(',', h);
    add('\t', children);
    return line;
}

// __uuidof, not IID_IAccessible: MinGW's oleacc import library also has that
// name, as a code thunk, and a client linked against it asks for a garbled IID.
std::string ask(HWND window, bool as_system) {
    IAccessible* object = nullptr;
    const HRESULT got = as_system ? CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                              reinterpret_cast<void**>(&object))
                                  : AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                               reinterpret_cast<void**>(&object));
    if (FAILED(got) || object == nullptr) return error(got);
    std::string line = describe(object);
    object->Release();
    return line;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const auto window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::wcstoull(argv[i], nullptr, 10)));
        out += "answer\t" + ask(window, false) + "\n";
        out += "system\t" + ask(window, true) + "\n";
    }
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    CoUninitialize();
    return 0;
}
