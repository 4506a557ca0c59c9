// The pane's own file as the program finds it at start, through the real
// window: the shared cases (tests/session_cases.h) of what is shown, told
// and written over, and the file system's own faults.
#include <windows.h>

#include <string>
#include <vector>

#include "app/win/code_pane.h"
#include "app/win/storage.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "tests/session_cases.h"

namespace tavrelo::win::test {
namespace {

std::wstring pane_path(const Storage& storage) { return storage.folder + L"\\pane.txt"; }

void write_file(const std::wstring& path, const std::string& bytes) {
    // CREATE_ALWAYS truncates any existing file, so an empty byte string leaves a file of zero
    // length.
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

// The pane's file as the session found it saved: what a save writes.
std::string saved_bytes(std::string_view pane) { return with_crlf(pane); }

}  // namespace

WINDOW_SUITE(damaged_pane) {
    using File = session_cases::PaneFileCase::File;
    // Each shared case sets up the pane file, opens the window and checks the pane and status
    // text. It then checks the file after a save moment with no change, and again after the pane
    // changes.
    for (const session_cases::PaneFileCase& one : session_cases::pane_file_cases()) {
        runner.run("pane file: " + std::string(one.name), [&](Case& c) {
            TemporaryStorage place;
            CreateDirectoryW(place.storage().folder.c_str(), nullptr);
            const std::wstring path = pane_path(place.storage());
            // The too_large case writes one byte more than pane_limit_bytes.
            const std::string bytes = one.file == File::too_large ? std::string(pane_limit_bytes + 1, 'x')
                                                                  : std::string(one.bytes);
            // An unreadable file is made by putting a directory at the file's path.
            if (one.file == File::unreadable) CreateDirectoryW(path.c_str(), nullptr);
            else write_file(path, bytes);
            {
                MainWindow w(place.storage());
                CHECK_EQ(w.pane(), widen(with_crlf(one.pane)));
                if (one.notice.empty()) CHECK_EQ(w.state.session.notice(), std::string());
                else CHECK_EQ(status_text(w.state), widen(one.notice));
                // Sending WM_TIMER with id 1 runs a save moment at once, inside this call.
                SendMessageW(w.window(), WM_TIMER, 1, 0);  // a save moment passes
                // Not printed: one file is 64 MiB.
                c.check(read_file(path) == (one.saved ? saved_bytes(one.pane) : bytes), "the file before a change",
                        __FILE__, __LINE__);
                // Appending "x" changes the pane. saved_once_changed tells whether that change is
                // written over the original bytes.
                w.set_pane(w.pane() + L"x");
                SendMessageW(w.window(), WM_TIMER, 1, 0);
                c.check(read_file(path) == (one.saved_once_changed ? saved_bytes(one.pane) + "x" : bytes),
                        "the file once the pane changed", __FILE__, __LINE__);
                w.close();
            }
            // This is checked after the window has closed, so a notice raised at close would also
            // count.
            CHECK(notices().empty());  // told in the status bar, not in a box
        });
    }

    runner.run("a folder in the pane file's place: not read, told, never written over", [](Case& c) {
        TemporaryStorage place;
        CreateDirectoryW(place.storage().folder.c_str(), nullptr);
        const std::wstring path = pane_path(place.storage());
        CreateDirectoryW(path.c_str(), nullptr);
        {
            MainWindow w(place.storage());
            CHECK(w.pane().empty());
            CHECK(status_text(w.state).starts_with(L"无法读取上次的代码窗格文件"));
            w.set_pane(L"CLK_DeInit();\r\n");
            SendMessageW(w.window(), WM_TIMER, 1, 0);
            w.close();
            CHECK(notices().empty());  // saving is not tried
        }
        const DWORD attributes = GetFileAttributesW(path.c_str());
        // The directory must still be at the file's path after the save moment and the close.
        CHECK(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
        RemoveDirectoryW(path.c_str());
    });

    // A directory named pane.txt.new blocks each save.
    runner.run("a save that fails is told once, and again only after one succeeded", [](Case& c) {
        TemporaryStorage place;
        CreateDirectoryW(place.storage().folder.c_str(), nullptr);
        const std::wstring path = pane_path(place.storage());
        MainWindow w(place.storage());
        const auto save = [&](const wchar_t* text) {
            w.set_pane(text);
            SendMessageW(w.window(), WM_TIMER, 1, 0);
        };
        CreateDirectoryW((path + L".new").c_str(), nullptr);  // the fresh copy cannot be made
        save(L"a");
        save(L"ab");
        // The second failing save in a row adds no notice.
        CHECK_EQ(notices().size(), 1u);
        if (!notices().empty()) CHECK(notices()[0].starts_with(L"无法保存代码窗格（"));
        RemoveDirectoryW((path + L".new").c_str());
        save(L"abc");
        // "abc" has no line breaks, so the saved bytes match the pane text exactly.
        CHECK_EQ(read_file(path), std::string("abc"));
        CreateDirectoryW((path + L".new").c_str(), nullptr);
        save(L"abcd");
        // After the successful save, a new failure is told again.
        CHECK_EQ(notices().size(), 2u);
        RemoveDirectoryW((path + L".new").c_str());
        w.close();
    });

    runner.run("what is saved can be loaded: a pane over the limit is not saved, the last copy stays", [](Case& c) {
        TemporaryStorage place;
        CHECK(save_pane(place.storage(), L"CLK_DeInit();\r\n"));
        // The text is all ASCII, so it comes to exactly pane_limit_bytes bytes. That is the
        // largest pane allowed.
        const std::wstring at_limit(pane_limit_bytes, L'x');
        CHECK(save_pane(place.storage(), at_limit));
        CHECK_EQ(read_pane_file(place.storage()).bytes.size(), pane_limit_bytes);
        std::string why;
        // One byte over the limit is refused with a reason, and the copy saved at the limit stays
        // on disk.
        CHECK(!save_pane(place.storage(), at_limit + L"x", &why));
        CHECK(!why.empty());
        const PaneFile kept = read_pane_file(place.storage());
        CHECK(kept.found == PaneFile::Found::bytes);
        CHECK(kept.bytes == std::string(pane_limit_bytes, 'x'));
    });
}

}  // namespace tavrelo::win::test
