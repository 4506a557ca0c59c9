#include "catalogue/kept_state.h"

namespace tavrelo {
namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool is_key(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (static_cast<unsigned char>(c) <= ' ' || c == '=' || c == '\\') return false;
    return true;
}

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
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a file edited on Windows
        if (line.empty()) continue;
        const auto equals = line.find('=');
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
        kept.pairs.emplace_back(std::string(key), std::move(value));
    }
    return kept;
}

}  // namespace tavrelo
