// A small JSON writer for the page's interface: the core's texts go out as
// UTF-8 unchanged, only the characters JSON requires are escaped.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tavrelo::web {

// Builds JSON text by appending to one string, and two flags choose the separator. first_ is set
// right after an opening bracket, so the first child gets no comma. after_key_ is set after a key,
// so its value follows the colon directly. Nesting is not checked: callers must balance begin and
// end calls and alternate key and value inside objects.
class JsonWriter {
public:
    // Containers and values; commas between siblings come by themselves.
    JsonWriter& begin_object() { return open('{'); }
    JsonWriter& end_object() { return close('}'); }
    JsonWriter& begin_array() { return open('['); }
    JsonWriter& end_array() { return close(']'); }
    JsonWriter& key(std::string_view name) {
        separate();
        quote(name);
        out_ += ':';
        after_key_ = true;
        return *this;
    }
    JsonWriter& value(std::string_view text) {
        separate();
        quote(text);
        return *this;
    }
    // Without this overload, a string literal would pick value(bool), because a pointer-to-bool
    // conversion wins over the user-defined conversion to string_view.
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(int number) {
        separate();
        out_ += std::to_string(number);
        return *this;
    }
    JsonWriter& value(bool flag) {
        separate();
        out_ += flag ? "true" : "false";
        return *this;
    }
    JsonWriter& null() {
        separate();
        out_ += "null";
        return *this;
    }

    const std::string& str() const { return out_; }

private:
    JsonWriter& open(char bracket) {
        separate();
        out_ += bracket;
        first_ = true;
        return *this;
    }
    // No separator comes before a closing bracket; clearing first_ makes the next sibling get its
    // comma.
    JsonWriter& close(char bracket) {
        out_ += bracket;
        first_ = false;
        return *this;
    }
    // Example: begin_object, key("a"), value(1), key("b") gives {"a":1,"b". The first key sees
    // first_ and writes nothing, the value sees after_key_, and the second key writes the comma.
    void separate() {
        if (after_key_) after_key_ = false;
        else if (!first_) out_ += ',';
        first_ = false;
    }
    void quote(std::string_view text) {
        out_ += '"';
        for (char c : text) {
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                    out_ += escape;
                } else {
                    out_ += c;
                }
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool first_ = true;
    bool after_key_ = false;
};

}  // namespace tavrelo::web
