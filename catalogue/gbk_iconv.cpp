#include <iconv.h>

#include <cerrno>

#include "catalogue/gbk.h"

namespace tavrelo {

std::string to_gbk(std::string_view utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(utf8);
    std::string out(utf8.size() + 8, '\0');  // GBK never takes more bytes than UTF-8
    char* in = const_cast<char*>(utf8.data());
    std::size_t in_left = utf8.size();
    char* dest = out.data();
    std::size_t out_left = out.size();
    while (in_left > 0) {
        if (iconv(cd, &in, &in_left, &dest, &out_left) != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // Skip the character GBK cannot hold and write '?' for it.
        *dest++ = '?';
        --out_left;
        do {
            ++in;
            --in_left;
        } while (in_left > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    iconv_close(cd);
    out.resize(out.size() - out_left);
    return out;
}

}  // namespace tavrelo
