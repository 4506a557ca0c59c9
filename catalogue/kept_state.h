// What is kept between runs, as key/value pairs that each platform stores
// its own way (registry values, QSettings keys, one localStorage text). The
// session (session.h) writes and reads the pairs; this file only turns them
// into one text and back, for a platform that keeps a single text.
//
// The text holds one pair a line, "KEY=VALUE". Keys are plain words; in a
// value a backslash, a line break, a carriage return, a tab and any other
// byte below 0x20 are written "\\", "\n", "\r", "\t" and "\xHH", so any
// value fits on its line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrelo {

using KeptPairs = std::vector<std::pair<std::string, std::string>>;

std::string kept_text(const KeptPairs& pairs);

struct KeptText {
    KeptPairs pairs;
    // What could not be read: the key of a line whose value is damaged, or
    // "line N" for a line with no key.
    std::vector<std::string> unreadable;
};
KeptText read_kept_text(std::string_view text);

}  // namespace tavrelo
