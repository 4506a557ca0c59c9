// The editors' protocol on a byte stream: JSON-RPC messages, each after a
// "Content-Length: N" header and a blank line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace tavrelo::cli::lsp {

using Json = nlohmann::json;

// A message larger than this is skipped unread: no document an editor holds
// for firmware comes near it, and the server must not be made to hold any.
inline constexpr std::size_t largest_message = 64u << 20;
// Header lines longer than this are no header.
inline constexpr std::size_t longest_header_line = 4096;

struct Framed {
    enum class Status {
        message,    // `body` holds one message's bytes
        end,        // the input closed (also in the middle of a message)
        malformed,  // a header without a usable Content-Length; skipped to its blank line
        too_large,  // a body over largest_message; skipped
    } status;
    std::string body;
    std::string problem;  // for malformed and too_large: what was wrong, for the log
};

// The next message from `in`. Header names are read in any case; a header
// ending in "\n" alone is taken too.
Framed read_message(std::istream& in);

// One message, framed. A text that is not valid UTF-8 is sent with U+FFFD in
// place of its bad bytes rather than not at all.
void write_message(std::ostream& out, const Json& message);
std::string framed(const Json& message);

// JSON-RPC's error codes, and the protocol's own.
namespace error {
inline constexpr int parse_error = -32700;
inline constexpr int invalid_request = -32600;
inline constexpr int method_not_found = -32601;
inline constexpr int invalid_params = -32602;
inline constexpr int internal_error = -32603;
inline constexpr int server_not_initialized = -32002;
}  // namespace error

}  // namespace tavrelo::cli::lsp
