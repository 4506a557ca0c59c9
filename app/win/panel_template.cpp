#include "app/win/panel_template.h"

#include <algorithm>
#include <string>

#include "app/win/text.h"

namespace tavrelo::win {
namespace {

constexpr WORD button_class = 0x80, edit_class = 0x81, static_class = 0x82, combo_class = 0x85;
constexpr WORD no_id = 0xFFFF;

// Window class and styles of one laid-out item.
struct ControlStyle {
    WORD class_atom;
    DWORD style;
};

class TemplateWriter {
public:
    void word(WORD w) { words_.push_back(w); }
    void dword(DWORD d) {
        word(LOWORD(d));
        word(HIWORD(d));
    }
    void text(const std::wstring& s) {
        for (wchar_t c : s) word(static_cast<WORD>(c));
        word(0);
    }
    void align() {  // to a DWORD boundary; the vector's storage is DWORD-aligned
        if (words_.size() % 2 != 0) word(0);
    }
    std::vector<WORD> take() { return std::move(words_); }

private:
    std::vector<WORD> words_;
};

ControlStyle control_style(const LayoutItem& item) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    using Kind = LayoutItem::Kind;
    switch (item.kind) {
    case Kind::text:
        return {static_class, child | SS_LEFT | SS_NOPREFIX};
    case Kind::group_box:
        // A caption too long for its box keeps the two lines the layout gives it.
        return {button_class, child | WS_GROUP | BS_GROUPBOX | (item.line_break != 0 ? BS_MULTILINE : 0)};
    case Kind::radio:
        // The first button of a pair starts its group, so each pair checks on its own.
        return {button_class, child | WS_TABSTOP | BS_AUTORADIOBUTTON | (item.starts_group ? WS_GROUP : 0)};
    case Kind::choice:
        // Drawn by the panel: each item's text, then in grey the token it writes.
        return {combo_class, child | WS_GROUP | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL |
                                 CBS_OWNERDRAWFIXED | CBS_HASSTRINGS};
    case Kind::text_field:
        return {edit_class, child | WS_GROUP | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL};
    case Kind::button:
        return {button_class, child | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON};
    }
    return {static_class, child};
}

}  // namespace

std::wstring control_text(const LayoutItem& item) {
    std::wstring text;
    for (std::string_view line : caption_lines(item)) text += (text.empty() ? L"" : L"\r\n") + widen(line);
    return text;
}

std::vector<WORD> panel_template(const PanelLayout& layout) {
    TemplateWriter t;
    // Shown by the main window once placed. A control parent: Tab walks from
    // the tree through the panel's controls into the code pane, and the panel
    // takes no focus when it opens, so arrow keys keep browsing the tree.
    t.dword(DS_SETFONT | DS_CONTROL | WS_CHILD | WS_BORDER);
    t.dword(WS_EX_CONTROLPARENT);
    const auto pickers = std::count_if(layout.items.begin(), layout.items.end(),
                                       [](const LayoutItem& item) { return item.combinable; });
    t.word(static_cast<WORD>(layout.items.size() + static_cast<std::size_t>(pickers)));
    for (int v : {0, 0, PanelLayout::width, PanelLayout::height}) t.word(static_cast<WORD>(v));
    t.word(0);  // no menu
    t.word(0);  // the dialog class
    t.word(0);  // no title
    t.word(PanelLayout::font_points);
    t.text(widen(PanelLayout::font));
    for (const LayoutItem& item : layout.items) {
        const ControlStyle style = control_style(item);
        const bool captioned = item.kind != LayoutItem::Kind::choice && item.kind != LayoutItem::Kind::text_field;
        t.align();
        t.dword(style.style);
        t.dword(0);
        const int width = item.combinable ? item.rect.width - picker_width : item.rect.width;
        for (int v : {item.rect.x, item.rect.y, width, item.rect.height}) t.word(static_cast<WORD>(v));
        t.word(item.id != 0 ? static_cast<WORD>(item.id) : no_id);
        t.word(0xFFFF);
        t.word(style.class_atom);
        t.text(captioned ? control_text(item) : std::wstring());
        t.word(0);  // no creation data
        if (!item.combinable) continue;
        // The "…" button fills the rest of the box's rectangle, one line high.
        t.align();
        t.dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON);
        t.dword(0);
        for (int v : {item.rect.x + width, item.rect.y, picker_width, 12}) t.word(static_cast<WORD>(v));
        t.word(static_cast<WORD>(picker_id(item.id)));
        t.word(0xFFFF);
        t.word(button_class);
        t.text(L"\u2026");
        t.word(0);
    }
    return t.take();
}

}  // namespace tavrelo::win
