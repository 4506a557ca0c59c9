// Writes search's index of each edition as C++ tables, for the build to
// compile into the modules' library: a program's first search then reads
// constant data instead of laying out every panel and sorting every text.
//
//     tavrelo_search_index OUTPUT.cpp
//
// Linked with the modules but without their index (it makes it). The file is
// rewritten only when its text changes.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/search_index.h"

namespace tavrelo {
namespace {

// A string literal in pieces of a line each; every byte that is not plain
// ASCII as three octal digits, so no digit after it can join it.
void write_literal(std::ostream& out, std::string_view bytes) {
    // Each piece starts on its own line, indented four spaces; adjacent string literals join into
    // one when compiled, so breaking the text into pieces never changes its bytes.
    out << "\n    \"";
    std::size_t column = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Quote and backslash have to be escaped, and '?' is escaped too so that question marks in
        // the text can never form a trigraph.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            out << c;
            ++column;
        } else {
            // Example: byte 0xE4 is 3*64 + 4*8 + 4, so it is written as \344.
            out << '\\' << char('0' + (byte >> 6)) << char('0' + (byte >> 3 & 7)) << char('0' + (byte & 7));
            column += 4;
        }
        // The column is checked only after a whole byte is written, so a line can run up to three
        // characters past 100 and never splits an escape.
        if (column >= 100) {
            out << "\"\n    \"";
            column = 0;
        }
    }
    out << '"';
}

// Each overload writes one braced initializer with the fields in the order written here, so a row
// initializes the struct only if that order matches the struct's declaration.
void write_row(std::ostream& out, const search_index::Run& run) { out << '{' << run.at << ',' << run.size << '}'; }
void write_row(std::ostream& out, const search_index::Name& name) {
    out << '{';
    write_row(out, name.folded);
    // The four masks are written in hex with a u suffix; std::dec then puts the stream back to
    // decimal for whatever it prints next.
    out << std::hex << ",0x" << name.mask << "u,0x" << name.after_delimiter << "u,0x" << name.hump << "u,0x"
        << name.starts << "u}" << std::dec;
}
void write_row(std::ostream& out, const search_index::Piece& piece) {
    // int{} makes place and edition print as numbers even if their types are char-sized.
    out << '{' << piece.start << ',' << piece.size << ',' << piece.owner << ',' << int{piece.place} << ','
        << int{piece.edition} << ",0x" << std::hex << piece.mask << std::dec << "u}";
}
void write_row(std::ostream& out, const search_index::Word& word) {
    out << '{';
    write_row(out, word.folded);
    out << ',';
    write_row(out, word.spelled);
    out << ',' << word.means_begin << ',' << word.means_end << ',' << word.modules_begin << ',' << word.modules_end
        << ',' << (word.small ? "true" : "false") << '}';
}
template <typename Number>
void write_row(std::ostream& out, Number n) {
    // Unary plus promotes std::uint8_t and other small types to int, so they print as numbers
    // rather than as characters.
    out << +n;
}

// An array named `name` of `type`, and what a table says for it: the array,
// or an empty span where there is nothing (C++ has no empty arrays).
template <typename Rows>
std::string write_array(std::ostream& out, const std::string& name, std::string_view type, const Rows& rows) {
    // Nothing is written for an empty table, and its span is just {}.
    if (rows.empty()) return "{}";
    out << "constexpr " << type << ' ' << name << "[] = {";
    // Starting at 100 forces a line break before the first row.
    std::size_t column = 100;
    for (const auto& row : rows) {
        if (column >= 100) {
            out << "\n   ";
            column = 0;
        }
        std::ostringstream one;
        write_row(one, row);
        out << ' ' << one.str() << ',';
        // The 2 counts the leading space and the trailing comma; a line breaks before the next row
        // once 100 characters are reached, so no row is ever split.
        column += one.str().size() + 2;
    }
    out << "\n};\n";
    return name;
}

std::string write_text(std::ostream& out, const std::string& name, std::string_view text) {
    out << "constexpr char " << name << "[] =";
    write_literal(out, text);
    out << ";\n";
    // sizeof includes the null that ends the literal, so subtracting one gives the exact length,
    // even when the text has zero bytes inside it (written as \000).
    return "{" + name + ", sizeof " + name + " - 1}";
}

std::string write_haystack(std::ostream& out, const std::string& name, const search_index::BuiltHaystack& hay) {
    return "{" + write_text(out, name + "_text", hay.text) + ", " + write_text(out, name + "_shown", hay.shown) + ", " +
           write_array(out, name + "_pieces", "Piece", hay.pieces) + ", " +
           write_array(out, name + "_places", "std::uint32_t", hay.places) + ", " +
           write_array(out, name + "_place_pieces", "std::uint16_t", hay.place_pieces) + "}";
}

std::string source(const Catalogue& catalogue) {
    std::ostringstream out;
    out << "// Search's index of each edition, written by tools/search_index.cpp from the\n"
           "// modules at build time.\n"
           "#include \"catalogue/search_index.h\"\n\n"
           "namespace tavrelo::modules {\n"
           "namespace {\n\n"
           "using namespace search_index;\n\n";
    std::string tables;
    // Tables are named edition0, edition1 and so on by position, and their rows in tables[] keep
    // the same order, so an edition's position in editions() selects its tables.
    for (std::size_t e = 0; e < editions().size(); ++e) {
        const search_index::Built built = search_index::build(catalogue, {.edition = editions()[e]});
        const std::string n = "edition" + std::to_string(e);
        out << "// " << editions()[e].name() << "\n";
        const std::string blob = write_text(out, n + "_blob", built.blob);
        const std::string names = write_array(out, n + "_names", "Name", built.names);
        const std::string texts = write_haystack(out, n + "_texts", built.texts);
        const std::string tokens = write_haystack(out, n + "_tokens", built.tokens);
        const std::string list_starts = write_array(out, n + "_list_starts", "std::uint32_t", built.list_starts);
        const std::string list_entries = write_array(out, n + "_list_entries", "std::uint16_t", built.list_entries);
        const std::string words = write_array(out, n + "_words", "Word", built.words);
        const std::string means = write_array(out, n + "_means", "Run", built.means);
        const std::string word_modules = write_array(out, n + "_word_modules", "std::uint8_t", built.word_modules);
        const std::string module_sizes = write_array(out, n + "_module_sizes", "std::uint16_t", built.module_sizes);
        // Each array has to be defined before it is used, so the initializer rows are collected
        // here and written only after every edition's arrays.
        tables += "    {" + std::to_string(built.entries) + ", " + blob + ", " + names + ",\n     " + texts + ",\n     " +
                  tokens + ",\n     " + list_starts + ", " + list_entries + ", " + words + ", " + means + ", " +
                  word_modules + ", " + module_sizes + "},\n";
        out << '\n';
    }
    // Only search_tables is declared extern; the arrays and tables[] stay in the unnamed
    // namespace, out of reach of other files.
    out << "constexpr Tables tables[] = {\n" << tables << "};\n\n"
        << "}  // namespace\n\n"
        << "extern const Prebuilt search_tables{tables};\n\n"
        << "}  // namespace tavrelo::modules\n";
    return out.str();
}

}  // namespace
}  // namespace tavrelo

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tavrelo_search_index OUTPUT.cpp\n";
        return 2;
    }
    const std::string text = tavrelo::source(tavrelo::catalogue());
    std::ifstream old(argv[1], std::ios::binary);
    // Binary mode keeps newline translation from making identical text compare as different.
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text) return 0;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Closing flushes the stream, so this check also catches a failed open, write or final flush.
    if (!out) {
        std::cerr << "tavrelo_search_index: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
