// Words the command line writes and matches: its one-line failures, arguments
// echoed safely, and the nearest names for "did you mean ...?".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrelo::cli {

// Bad input: the message becomes the one line on stderr, status 2.
struct Failure {
    std::string message;
};

// Where a usage error points the user.
std::string try_help(std::string_view command = {});

// An argument as a message echoes it: in quotes, on one line. Line breaks,
// other control characters, bytes that are no UTF-8, the backslash and the
// quote are written as C escapes; other characters stay as they are. Past
// `quoted_length` characters the rest is left out and the size given:
// 'GPIO_...'... (131071 bytes).
constexpr std::size_t quoted_length = 64;
std::string quoted(std::string_view text);

// Text for a field or typed into a box must be what the panel could hold:
// valid UTF-8 without control characters (a line break would also break the
// snippet's CR LF line ends). `what` names the control in the message.
void check_typed_text(std::string_view what, std::string_view text);

bool equal_ignoring_case(std::string_view a, std::string_view b);  // ASCII letters

// Edits (insert, delete, replace, swap two neighbours) from a to b, ignoring
// the case of ASCII letters.
std::size_t edit_distance(std::string_view a, std::string_view b);

// The candidates nearest to `word`, if near enough to be a slip of the
// keyboard (at most a third of the word's length, at least 1); at most three.
// None for a word longer than `suggested_length` bytes.
constexpr std::size_t suggested_length = 64;
std::vector<std::string_view> nearest(std::string_view word, std::span<const std::string_view> candidates);

// "; did you mean A?", "; did you mean A or B?", or "" when none is near.
std::string did_you_mean(std::string_view word, std::span<const std::string_view> candidates);

// "a, b and c"
std::string joined(std::span<const std::string> words, std::string_view last_separator = " and ");

}  // namespace tavrelo::cli
