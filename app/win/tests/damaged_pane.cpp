// A kept pane file the program cannot show as saved: too large, unreadable,
// not UTF-8, with NUL bytes. Whatever it holds, the file is never replaced by
// what the program failed to show, and the user is told once.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/win/storage.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"

namespace tavrelo::win::test {
namespace {

std::wstring pane_path(const Storage& storage) { return storage.folder + L"\\pane.txt"; }

void write_file(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The file's bytes, or "<none>" when it cannot be read as a file.
std::string read_file(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<none>";
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    return bytes.substr(0, read);
}

// What the user sees of a damaged state, and what happens to its file.
struct Damage {
    const char* name;
    std::string bytes;                 // what pane.txt holds
    std::wstring shown;                // what the pane shows at start
    const wchar_t* told;               // a part of the one notice
    std::function<void(const std::wstring& path)> place;  // puts the damage in place; default: writes `bytes`
};

}  // namespace

WINDOW_SUITE(damaged_pane) {
    const std::string over_limit(pane_limit_bytes + 1, 'x');
    const std::vector<Damage> damages = {
        {"a pane over the limit", over_limit, L"", L"64 MiB", nullptr},
        {"NUL bytes", std::string("GPIO_Init();\0// x\r\n", 19), L"GPIO_Init();\u2400// x\r\n", L"NUL", nullptr},
        {"GBK bytes", "// \xB5\xE3\xC1\xC1LED\r\n", L"// 点亮LED\r\n", L"GBK", nullptr},
        {"random bytes", "\xFF\xFE\x81\xFF", L"\uFFFD\uFFFD\uFFFD\uFFFD", L"UTF-8", nullptr},
        {"a folder in its place", "<none>", L"", L"无法读取",
         [](const std::wstring& path) { CreateDirectoryW(path.c_str(), nullptr); }},
    };
    for (const Damage& damage : damages) {
        runner.run(std::string(damage.name) + ": pane kept, one notice; the file stays as it is", [&](Case& c) {
            TemporaryStorage place;
            CreateDirectoryW(place.storage().folder.c_str(), nullptr);
            const std::wstring path = pane_path(place.storage());
            if (damage.place) damage.place(path);
            else write_file(path, damage.bytes);
            {
                MainWindow w(place.storage());
                CHECK_EQ(w.pane(), damage.shown);
                if (CHECK_EQ(notices().size(), 1u))
                    CHECK(notices()[0].find(damage.told) != std::wstring::npos);
                SendMessageW(w.window(), WM_TIMER, 1, 0);  // a save moment passes
                w.close();
            }
            const std::string after = read_file(path);
            CHECK(after == damage.bytes);  // not printed: one case is 64 MiB
            CHECK_EQ(notices().size(), 1u);
            RemoveDirectoryW(path.c_str());
        });
    }

    runner.run("a pane shown with a difference is saved once the user changes it; one that failed to load never",
               [](Case& c) {
        TemporaryStorage place;
        CreateDirectoryW(place.storage().folder.c_str(), nullptr);
        const std::wstring path = pane_path(place.storage());
        write_file(path, "// \xB5\xE3\xC1\xC1LED\r\n");
        {
            MainWindow w(place.storage());
            w.set_pane(w.pane() + L"GPIO_DeInit(GPIOA);\r\n");
            w.close();
        }
        CHECK_EQ(read_file(path), std::string("// \xE7\x82\xB9\xE4\xBA\xAELED\r\nGPIO_DeInit(GPIOA);\r\n"));

        DeleteFileW(path.c_str());
        CreateDirectoryW(path.c_str(), nullptr);
        {
            MainWindow w(place.storage());
            w.set_pane(L"CLK_DeInit();\r\n");
            SendMessageW(w.window(), WM_TIMER, 1, 0);
            w.close();
            CHECK_EQ(notices().size(), 1u);  // what start-up said; saving is not tried
        }
        const DWORD attributes = GetFileAttributesW(path.c_str());
        CHECK(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
        RemoveDirectoryW(path.c_str());
    });

    runner.run("what is saved can be loaded: a pane over the limit is not saved, the last copy stays", [](Case& c) {
        TemporaryStorage place;
        CHECK(save_pane(place.storage(), L"CLK_DeInit();\r\n"));
        const std::wstring at_limit(pane_limit_bytes, L'x');
        CHECK(save_pane(place.storage(), at_limit));
        CHECK(load_pane(place.storage()).found == KeptPane::Found::whole);
        CHECK(!save_pane(place.storage(), at_limit + L"x"));
        const KeptPane kept = load_pane(place.storage());
        CHECK(kept.found == KeptPane::Found::whole);
        CHECK(kept.text == at_limit);
    });
}

}  // namespace tavrelo::win::test
