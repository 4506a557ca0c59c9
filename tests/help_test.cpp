// The help page names every key the key table gives an action, each on a
// key line of its own ("KEY\twhat it does"), so a key added to the table
// without a word for the user shows here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalogue/help.h"
#include "catalogue/keys.h"

namespace tavrelo {
namespace {

std::string_view key_name(Key key) {
    switch (key) {
    case Key::enter: return "Return";
    case Key::escape: return "Esc";
    case Key::up: return "↑";
    case Key::down: return "↓";
    case Key::f3: return "F3";
    case Key::f6: return "F6";
    case Key::ctrl_f: return "Ctrl+F";
    case Key::ctrl_s: return "Ctrl+S";
    case Key::ctrl_z: return "Ctrl+Z";
    case Key::ctrl_y: return "Ctrl+Y";
    case Key::wheel: return "滚轮";
    case Key::alt_left: return "Alt+←";
    case Key::alt_right: return "Alt+→";
    case Key::home: return "Home";
    case Key::end: return "End";
    case Key::page_up: return "PgUp";
    case Key::page_down: return "PgDn";
    case Key::left: return "←";
    case Key::right: return "→";
    case Key::f1: return "F1";
    case Key::ctrl_shift_v: return "Ctrl+Shift+V";
    default: return {};  // typing, and keys the table leaves to the widgets
    }
}

// The part of each key line before its tab.
std::string key_lines(std::string_view text) {
    std::string keys;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos)
            keys.append(line.substr(0, tab)).append(" | ");
        at = end + 1;
    }
    return keys;
}

TEST(Help, every_key_of_the_key_table_has_a_key_line) {
    const std::string keys = key_lines(help::text());
    for (const KeyRule& rule : key_rules()) {
        const std::string_view name = key_name(rule.key);
        if (name.empty()) continue;
        EXPECT_NE(keys.find(name), std::string::npos) << name << " missing from the key lines: " << keys;
    }
    EXPECT_NE(keys.find("F1"), std::string::npos);  // the page itself
}

}  // namespace
}  // namespace tavrelo
