/*
 * Turns the kept key/value pairs into one escaped text and back, and reads the kept pane's file.
 * read_kept_text validates each line with is_key and unescape and collects the lines it cannot
 * read instead of failing. read_kept_pane tries UTF-8, then GBK, then U+FFFD replacement, then
 * replaces NULs, and builds a notice that says how the shown pane differs from the file.
 */
#include "catalogue/kept_state.h"

#include "catalogue/gbk.h"

namespace tavrelo {
namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

// Accepts either case, though kept_text writes only uppercase; -1 marks a byte that is not a hex
// digit.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The comparison is unsigned, so bytes from 0x80 up, such as UTF-8, are allowed in a key.
bool is_key(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (static_cast<unsigned char>(c) <= ' ' || c == '=' || c == '\\') return false;
    return true;
}

// Reverses kept_text's escapes. "a\x1Fb" becomes 'a', byte 0x1F, 'b'. A trailing backslash, an
// unknown escape or a bad \x makes the whole value unreadable.
bool unescape(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            // Two digits must follow the 'x'. For "\x4", i is 1 and i + 2 = 3 equals the size, so
            // it is refused.
            if (i + 2 >= text.size()) return false;
            const int high = hex_value(text[i + 1]), low = hex_value(text[i + 2]);
            if (high < 0 || low < 0) return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

}  // namespace

// Pairs are written in the order given, each line ending in '\n'. A tab becomes "\t" and byte 0x01
// becomes "\x01". '=' and bytes from 0x80 up stay raw.
std::string kept_text(const KeptPairs& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        text += key;
        text += '=';
        for (char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            switch (c) {
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (byte < 0x20) {
                    text += "\\x";
                    text += hex_digits[byte >> 4];
                    text += hex_digits[byte & 15];
                } else {
                    text += c;
                }
            }
        }
        text += '\n';
    }
    return text;
}

KeptText read_kept_text(std::string_view text) {
    KeptText kept;
    int line_number = 0;
    while (!text.empty()) {
        ++line_number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break is taken whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a file edited on Windows
        // Empty lines are skipped but still counted, so "line N" matches the text's own line.
        if (line.empty()) continue;
        const auto equals = line.find('=');
        // The key ends at the first '=', so a value may itself hold '='.
        const std::string_view key = line.substr(0, equals);
        if (equals == std::string_view::npos || !is_key(key)) {
            kept.unreadable.push_back("line " + std::to_string(line_number));
            continue;
        }
        std::string value;
        if (!unescape(line.substr(equals + 1), value)) {
            kept.unreadable.emplace_back(key);
            continue;
        }
        // Duplicate keys are all kept, in text order.
        kept.pairs.emplace_back(std::string(key), std::move(value));
    }
    return kept;
}

KeptPaneText read_kept_pane(std::string_view bytes) {
    constexpr std::string_view left_as_is = "；在你修改代码窗格之前，这个文件保持原样";
    KeptPaneText pane;
    // The size is checked before any decoding. The notice shows the limit in MiB: 64 << 20 shifted
    // right by 20 gives 64.
    if (bytes.size() > kept_pane_limit) {
        pane.read = KeptPaneText::Read::too_large;
        pane.notice = "保存的代码窗格文件超过 " + std::to_string(kept_pane_limit >> 20) +
                      " MiB，无法读入；原文件保持不变，本次运行中代码窗格的内容不会保存";
        return pane;
    }
    std::string said;
    bool utf8 = true;
    // The scan stops at the first invalid sequence.
    for (std::string_view rest = bytes; utf8 && !rest.empty();) {
        const Utf8Char c = next_utf8(rest);
        utf8 = c.valid;
        rest.remove_prefix(c.length);
    }
    if (utf8) {
        pane.text = bytes;
    } else if (auto gbk = from_gbk(bytes)) {
        pane.text = std::move(*gbk);
        said = "保存的代码窗格文件不是 UTF-8 编码，已按 GBK 编码显示";
    } else {
        for (std::string_view rest = bytes; !rest.empty();) {
            const Utf8Char c = next_utf8(rest);
            // Each invalid stretch, as long as next_utf8 reports it, becomes one U+FFFD.
            pane.text += c.valid ? rest.substr(0, c.length) : "\uFFFD";
            rest.remove_prefix(c.length);
        }
        said = "保存的代码窗格文件不是 UTF-8 编码，无法识别的字节显示为 \uFFFD";
    }
    // NULs are replaced after decoding, whichever reading was used.
    if (pane.text.find('\0') != std::string::npos) {
        std::string shown;
        for (char c : pane.text) shown += c == '\0' ? std::string_view("\u2400") : std::string_view(&c, 1);
        pane.text = std::move(shown);
        said += std::string(said.empty() ? "" : "；") + "保存的代码窗格文件含有空字符（NUL），显示为 \u2400";
    }
    // The read stays whole, with an empty notice, only when the text was shown exactly as saved.
    // Otherwise the notice ends with the line saying the file is left as it is.
    if (!said.empty()) {
        pane.read = KeptPaneText::Read::shown_as;
        pane.notice = said + std::string(left_as_is);
    }
    return pane;
}

}  // namespace tavrelo
