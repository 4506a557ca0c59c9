/*
 * Reads and writes the protocol's framing on byte streams. read_message reads header lines until a
 * blank line, picks out Content-Length, then reads exactly that many body bytes. Problems found in
 * the header are collected and reported after the blank line, so the stream stays in step with the
 * next message. framed and write_message put the header before a compact JSON dump.
 */
#include "app/cli/lsp/protocol.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <istream>
#include <ostream>

namespace tavrelo::cli::lsp {
namespace {

// Lowers ASCII letters only; every other byte passes through unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `text` is lowered, so `prefix` must already be lower case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != prefix[i]) return false;
    return true;
}

// One header line without its line end; false at the end of the input. A
// line past the longest allowed is read to its end and marked `too_long`.
bool read_line(std::istream& in, std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') {
            // Drops one carriage return before the newline, so both CRLF and bare LF line ends are
            // accepted.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        // Bytes beyond the limit are dropped, but reading continues to the newline so the next
        // line starts in the right place.
        if (line.size() < longest_header_line) line += static_cast<char>(c);
        else too_long = true;
    }
    // Hitting end of input, even partway through a line, counts as the input's end.
    return false;
}

}  // namespace

Framed read_message(std::istream& in) {
    std::optional<std::size_t> length;
    std::string problem, line;
    bool any = false, too_long = false;
    while (true) {
        if (!read_line(in, line, too_long)) return {Framed::Status::end, {}, {}};
        if (line.empty() && !too_long) {
            // Blank lines before any header line are skipped rather than taken as an empty header.
            if (!any) continue;  // blank lines between messages
            break;
        }
        any = true;
        if (too_long) {
            problem = "a header line longer than " + std::to_string(longest_header_line) + " bytes";
            continue;
        }
        if (!starts_with_ignoring_case(line, "content-length:")) continue;  // Content-Type and others
        // 15 is the length of "content-length:".
        std::string_view value = std::string_view(line).substr(15);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        std::size_t n = 0;
        // An overflowing number becomes the largest size_t, so it is skipped as too large instead
        // of being reported as no number.
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (value.empty() || end != value.data() + value.size() || ec == std::errc::invalid_argument)
            problem = "a Content-Length that is no number";
        else
            length = ec == std::errc::result_out_of_range ? std::numeric_limits<std::size_t>::max() : n;
    }
    if (!problem.empty()) return {Framed::Status::malformed, {}, problem};
    if (!length) return {Framed::Status::malformed, {}, "a header without Content-Length"};
    if (*length > largest_message) {
        // Skip the body as it comes, without holding it; a length beyond any
        // stream ends with the input.
        in.ignore(static_cast<std::streamsize>(std::min<std::size_t>(*length, std::numeric_limits<std::streamsize>::max())));
        if (!in) return {Framed::Status::end, {}, {}};
        // largest_message >> 20 converts bytes to MiB, 64 here.
        return {Framed::Status::too_large, {}, "a message over " + std::to_string(largest_message >> 20) + " MiB"};
    }
    std::string body(*length, '\0');
    in.read(body.data(), static_cast<std::streamsize>(body.size()));
    // A body cut short by the input's end is reported as end, not as a message.
    if (static_cast<std::size_t>(in.gcount()) != body.size()) return {Framed::Status::end, {}, {}};
    return {Framed::Status::message, std::move(body), {}};
}

std::string framed(const Json& message) {
    const std::string body = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void write_message(std::ostream& out, const Json& message) {
    out << framed(message);
    out.flush();
}

}  // namespace tavrelo::cli::lsp
