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

#include <cstddef>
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

// The kept pane's file, read the one way every front end reads it (they only
// read and write its bytes; see session.h):
//   - UTF-8 is the pane as it was saved;
//   - bytes that are not UTF-8 are read as GBK (what editors on Chinese
//     Windows write), or else each stretch that is neither shows as U+FFFD;
//   - a NUL, which no edit control holds, shows as U+2400;
//   - a file over kept_pane_limit bytes is not read (read no more than the
//     limit and one byte: `too_large` tells the rest).
// Whenever the pane is not the file as it was saved, `notice` says how, and
// the file is not to be written over: until the user changes the pane when
// it is shown otherwise (Session::pane_not_loaded()), for the whole run when
// it is too large.
inline constexpr std::size_t kept_pane_limit = std::size_t{64} << 20;

struct KeptPaneText {
    enum class Read {
        whole,      // the text as saved
        shown_as,   // shown with a difference, said in `notice`
        too_large,  // not read at all
    } read = Read::whole;
    std::string text;    // UTF-8, what the pane shows
    std::string notice;  // empty for a whole one
};
KeptPaneText read_kept_pane(std::string_view bytes);

}  // namespace tavrelo
