/*
 * Shapes the command line's wording: it quotes user arguments for echoing, checks text meant for a
 * field, compares names without regard to ASCII case, and finds near misses for "did you mean".
 * quoted and check_typed_text both walk the text one UTF-8 character at a time with next_utf8 and
 * share the same test for control characters. nearest ranks the candidates with edit_distance, and
 * did_you_mean formats its result through joined.
 */
#include "app/cli/text.h"

#include <algorithm>
#include <numeric>

#include "catalogue/gbk.h"
#include "catalogue/snippet.h"

namespace tavrelo::cli {
namespace {

// Both quoting and field checking go through this, so they agree on which characters count as
// control characters.
bool is_control(char32_t code) { return is_hidden_control(code); }

// Lowers only ASCII A–Z, independent of locale; every other byte, including those of multibyte
// UTF-8, is unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string try_help(std::string_view command) {
    // With "show" this gives "; try 'tavrelo-cli show --help'"; with an empty command it gives ";
    // try 'tavrelo-cli --help'".
    return "; try 'tavrelo-cli " + (command.empty() ? std::string() : std::string(command) + " ") + "--help'";
}

std::string quoted(std::string_view argument) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const std::size_t size = argument.size();
    std::string out = "'";
    // The count is in characters, not bytes, and is checked only while input remains, so text of
    // exactly quoted_length characters prints whole. The size reported is that of the whole
    // original argument.
    for (std::size_t characters = 0; !argument.empty(); ++characters) {
        if (characters == quoted_length) return out + "'... (" + std::to_string(size) + " bytes)";
        const Utf8Char c = next_utf8(argument);
        // Each byte of an invalid sequence or a control character is escaped separately: newline,
        // CR and tab get short escapes, and any other byte becomes uppercase hex, so 0x1B prints
        // as "\x1B".
        if (!c.valid || is_control(c.code)) {
            for (std::size_t i = 0; i < c.length; ++i) {
                const auto byte = static_cast<unsigned char>(argument[i]);
                switch (byte) {
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default: out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]}; break;
                }
            }
        } else if (c.code == '\\' || c.code == '\'') {
            out += {'\\', static_cast<char>(c.code)};
        } else {
            out += argument.substr(0, c.length);
        }
        argument.remove_prefix(c.length);
    }
    return out + "'";
}

void check_typed_text(std::string_view what, std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const Utf8Char c = next_utf8(rest);
        // The message quotes the whole text, not only the part after the bad character.
        if (!c.valid) throw Failure{"text for " + std::string(what) + " is not valid UTF-8: " + quoted(text)};
        if (is_control(c.code))
            throw Failure{"text for " + std::string(what) +
                          " holds a control character, which a field cannot hold: " + quoted(text)};
        rest.remove_prefix(c.length);
    }
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    // Non-ASCII bytes must match exactly; different sizes are unequal before any byte is compared.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
    // Three rows of the classic table suffice for neighbour swaps.
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), std::size_t{0});
    // `before` holds row i-2, which the neighbour-swap case needs. Tracing "ab" against "ba" gives
    // 1 by that swap instead of the 2 that replacements would cost.
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // The swaps rotate the three rows without allocating, leaving the last row in `previous`.
        // If a is empty, that row is still the initial 0..n, so the result is b.size().
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::vector<std::string_view> nearest(std::string_view word, std::span<const std::string_view> candidates) {
    // Longer than any name: no slip of the keyboard, and the distances would
    // cost seconds.
    if (word.size() > suggested_length) return {};
    // For "GPIO_Pin" (8 bytes) the limit is 2; for "pin" it is 1.
    const std::size_t limit = std::max<std::size_t>(1, word.size() / 3);
    std::size_t best = limit + 1;
    std::vector<std::string_view> found;
    for (std::string_view candidate : candidates) {
        const std::size_t distance = edit_distance(word, candidate);
        if (distance > best) continue;
        // A strictly nearer candidate clears the earlier ones, and ties build up in candidate
        // order. A duplicate candidate is kept only once, and only the first three found remain.
        if (distance < best) found.clear(), best = distance;
        if (std::find(found.begin(), found.end(), candidate) == found.end()) found.push_back(candidate);
    }
    if (found.size() > 3) found.resize(3);
    return found;
}

std::string did_you_mean(std::string_view word, std::span<const std::string_view> candidates) {
    const auto found = nearest(word, candidates);
    if (found.empty()) return {};
    // The views are copied into strings because joined takes a span of std::string.
    const std::vector<std::string> words(found.begin(), found.end());
    return "; did you mean " + joined(words, " or ") + "?";
}

std::string joined(std::span<const std::string> words, std::string_view last_separator) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // For {"A", "B", "C"} this gives "A, B and C". One word comes back alone, and none gives
        // an empty string.
        if (i > 0) out += i + 1 == words.size() ? last_separator : ", ";
        out += words[i];
    }
    return out;
}

}  // namespace tavrelo::cli
