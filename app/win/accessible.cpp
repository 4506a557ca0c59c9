#include "app/win/accessible.h"

#include <oleacc.h>

#include <algorithm>
#include <vector>

namespace tavrelo::win {
namespace {

// The accessibility libraries are loaded when a screen reader first asks,
// not at start: most runs never need them, and they cost start-up time.
struct Libraries {
    HRESULT(WINAPI* create_standard)(HWND, LONG, REFIID, void**) = nullptr;
    LRESULT(WINAPI* lresult_from)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    BSTR(WINAPI* alloc_string)(const OLECHAR*) = nullptr;
    bool ready() const { return create_standard != nullptr && lresult_from != nullptr && alloc_string != nullptr; }
};

template <typename Function>
void find(HMODULE module, const char* name, Function& function) {
    if (module != nullptr) function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const Libraries& libraries() {
    static const Libraries loaded = [] {
        Libraries l;
        // The objects handed out are marshalled by COM.
        HRESULT(WINAPI * initialize)(void*, DWORD) = nullptr;
        find(LoadLibraryW(L"ole32.dll"), "CoInitializeEx", initialize);
        if (initialize != nullptr) initialize(nullptr, COINIT_APARTMENTTHREADED);
        HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        find(oleacc, "CreateStdAccessibleObject", l.create_standard);
        find(oleacc, "LresultFromObject", l.lresult_from);
        find(LoadLibraryW(L"oleaut32.dll"), "SysAllocString", l.alloc_string);
        return l;
    }();
    return loaded;
}

// The system's accessible object of the control, with another name. It is
// one COM object of its own: it answers only the interfaces it implements,
// passing their calls on to the system's object. Handing out the system
// object's other interfaces would break COM identity, and would let COM
// marshal, or UI Automation reach, the system's object and its name instead.
class NamedAccessible final : public IAccessible, public IOleWindow, public IEnumVARIANT {
public:
    NamedAccessible(HWND control, IAccessible* inner, const wchar_t* name)
        : control_(control), inner_(inner), name_(name) {
        // The children of a control with a list (a tree's items) are enumerated, not counted.
        if (FAILED(inner_->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&children_))))
            children_ = nullptr;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (out == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (riid == IID_IOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else if (riid == IID_IEnumVARIANT && children_ != nullptr)
            *out = static_cast<IEnumVARIANT*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&count_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&count_);
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: a late-bound call reaches this object's methods, and so our name.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return inner_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return inner_->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override {
        return inner_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                     UINT* a) override {
        ITypeInfo* type = nullptr;
        if (FAILED(inner_->GetTypeInfo(0, l, &type)) || type == nullptr) return inner_->Invoke(d, r, l, f, p, v, e, a);
        const HRESULT result = type->Invoke(static_cast<IAccessible*>(this), d, f, p, v, e, a);
        type->Release();
        return result;
    }

    // IAccessible: the name of the control itself is ours, the rest the system's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return inner_->get_accName(child, name);
        if (name == nullptr) return E_POINTER;
        *name = libraries().alloc_string(name_);
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return inner_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return inner_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** p) override { return inner_->get_accChild(c, p); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override { return inner_->get_accValue(c, v); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* d) override { return inner_->get_accDescription(c, d); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override { return inner_->get_accRole(c, r); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override { return inner_->get_accState(c, s); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override { return inner_->get_accHelp(c, h); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override {
        return inner_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override {
        return inner_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override { return inner_->get_accFocus(c); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override { return inner_->get_accSelection(c); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override {
        return inner_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override { return inner_->accSelect(f, c); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override {
        return inner_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long n, VARIANT s, VARIANT* e) override { return inner_->accNavigate(n, s, e); }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override { return inner_->accHitTest(x, y, c); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return inner_->accDoDefaultAction(c); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return inner_->put_accName(c, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return inner_->put_accValue(c, v); }

    // IOleWindow: how a client finds the window behind the object.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (window == nullptr) return E_POINTER;
        *window = control_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IEnumVARIANT: the system's enumeration of the children.
    HRESULT STDMETHODCALLTYPE Next(ULONG n, VARIANT* items, ULONG* fetched) override {
        return children_->Next(n, items, fetched);
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG n) override { return children_->Skip(n); }
    HRESULT STDMETHODCALLTYPE Reset() override { return children_->Reset(); }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override { return children_->Clone(copy); }

private:
    ~NamedAccessible() {
        if (children_ != nullptr) children_->Release();
        inner_->Release();
    }
    HWND control_;
    IAccessible* inner_;
    IEnumVARIANT* children_ = nullptr;
    const wchar_t* name_;
    LONG count_ = 1;
};

// The controls given a name, with the window procedure each had before. A
// window procedure of its own rather than a comctl32 subclass: under Wine
// the subclass looks itself up in the window's properties, on the server,
// at every message, and the tree gets some eighty messages a panel switch.
struct Named {
    HWND control;
    WNDPROC base;
    const wchar_t* name;
};

std::vector<Named>& named() {
    static std::vector<Named> controls;
    return controls;
}

LRESULT CALLBACK named_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    auto& controls = named();
    const auto at = std::find_if(controls.begin(), controls.end(), [&](const Named& n) { return n.control == control; });
    if (at == controls.end()) return DefWindowProcW(control, message, wparam, lparam);
    const Named one = *at;
    if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT && libraries().ready()) {
        IAccessible* inner = nullptr;
        if (SUCCEEDED(libraries().create_standard(control, OBJID_CLIENT, IID_IAccessible,
                                                  reinterpret_cast<void**>(&inner)))) {
            auto* object = new NamedAccessible(control, inner, one.name);
            const LRESULT result = libraries().lresult_from(IID_IAccessible, wparam, static_cast<IAccessible*>(object));
            object->Release();
            return result;
        }
    }
    if (message == WM_NCDESTROY) controls.erase(at);  // a later window may get the same handle
    return CallWindowProcW(one.base, control, message, wparam, lparam);
}

}  // namespace

void name_for_accessibility(HWND control, const wchar_t* name) {
    if (control == nullptr) return;
    auto& controls = named();
    if (const auto at = std::find_if(controls.begin(), controls.end(), [&](const Named& n) { return n.control == control; });
        at != controls.end()) {
        at->name = name;
        return;
    }
    const auto base = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
    controls.push_back({control, base, name});
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(named_proc));
}

}  // namespace tavrelo::win
