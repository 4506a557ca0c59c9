// libFuzzer target for the call reader: any bytes are read as C text, in
// each edition and with a chip chosen, and the call around a cursor is asked
// for; nothing may fault, and everything answered lies inside the text.
// Not built with the tests: clang instruments the reader, the libraries come
// from the usual build (build/):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. tests/fuzz/reader_fuzz.cpp \
//       catalogue/reader.cpp build/libtavrelo_modules.a build/libtavrelo_core.a -o reader_fuzz
//   ./reader_fuzz -max_total_time=90 CORPUS_FOLDER
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/device.h"
#include "catalogue/reader.h"

using namespace tavrelo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Reader readers[] = {Reader(catalogue(), {}),
                                     Reader(catalogue(), {.edition = Edition::v23, .casts = true}),
                                     Reader(catalogue(), settled({.device = *device_named("STM8S105")}))};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reader& reader = readers[size % std::size(readers)];
    const Reading reading = reader.read(text);
    for (const ReadCall& call : reading.calls)
        if (call.range.end() > size) std::abort();
    for (const Finding& f : reading.findings) {
        if (f.range.end() > size) std::abort();
        message(f, Language::english);
    }
    const CallContext context = reader.call_at(text, size / 2);
    if (context.partial.end() > size || context.arguments.end() > size) std::abort();
    const LineIndex lines(text);
    if (lines.offset(lines.place(size / 3).line, lines.place(size / 3).utf16_column) > size) std::abort();
    return 0;
}
