/* Writes what Windows does with code page 936, for tools/gbk/make_table.py:
 * "U XXXX bytes"  WideCharToMultiByte(936, 0, ...) of every UTF-16 code unit,
 *                 with the default character, as the programs call it;
 * "D XXXX XXXX"   MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, ...) of every
 *                 double-byte code, or "D XXXX -" when Windows has no character for it.
 * Cross-build with x86_64-w64-mingw32-gcc and run under Wine (or on Windows). */
#include <windows.h>
#include <stdio.h>

int main(int argc, char **argv) {
    FILE *f = fopen(argc > 1 ? argv[1] : "cp936.txt", "w");
    if (!f) return 1;
    for (unsigned u = 0; u < 0x10000; ++u) {
        WCHAR w = (WCHAR)u;
        char bytes[8];
        int n = WideCharToMultiByte(936, 0, &w, 1, bytes, sizeof bytes, NULL, NULL);
        fprintf(f, "U %04X", u);
        for (int i = 0; i < n; ++i) fprintf(f, " %02X", (unsigned char)bytes[i]);
        fprintf(f, "\n");
    }
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            char bytes[2] = {(char)lead, (char)trail};
            WCHAR w[4];
            int n = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes, 2, w, 4);
            if (n == 1) fprintf(f, "D %02X%02X %04X\n", lead, trail, w[0]);
            else fprintf(f, "D %02X%02X -\n", lead, trail);
        }
    fclose(f);
    return 0;
}
