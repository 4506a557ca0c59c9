/*
 * Runs the window test suites and reports their totals. Each suite adds itself to a list during
 * static initialization, before main starts. main then runs the suites chosen by name prefix
 * through one Runner. Runner::run wraps each case body in a fresh Case, times it if asked, and
 * counts it as passed or failed from that Case's failure count. Case::check prints a case's
 * failures as they happen, and printable makes the compared values readable in those lines. The
 * closing count line sums up the whole run.
 */
#include "app/win/tests/harness.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/win/text.h"

namespace tavrelo::win::test {
namespace {

struct NamedSuite {
    const char* name;
    Suite suite;
};

// A function-local static is built on first call. That way a register_suite call from another
// file's static initializer finds the list ready, whatever order those files are initialized in.
std::vector<NamedSuite>& suites() {
    static std::vector<NamedSuite> all;
    return all;
}

}  // namespace

// CR, LF and NUL are escaped so each failure stays on one printed line. Other characters pass
// through as they are.
std::string printable(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '\r') out += "\\r";
        else if (ch == '\n') out += "\\n";
        else if (ch == '\0') out += "\\0";
        else out += ch;
    }
    // The limit counts the opening quote and the escapes. For example, 300 line breaks become 600
    // escape characters, which are cut to the quote plus 399 characters, then "..." and the
    // closing quote are added.
    if (out.size() > 400) out = out.substr(0, 400) + "...";
    return out + "\"";
}

// The wide text is narrowed first, so the escaping and the 400-character limit work on the
// narrowed bytes.
std::string printable(const std::wstring& text) { return printable(narrow(text)); }

bool Case::check(bool ok, const char* what, const char* file, int line, const std::string& detail) {
    if (ok) return true;
    // Every failure is counted, because failed() needs only the count. Only the first eight of a
    // case are printed, so a failing loop cannot flood the output.
    if (++failures_ <= 8) {
        // Only the part after the last forward slash is kept. A path written with backslashes only
        // is printed whole.
        const char* base = std::strrchr(file, '/');
        std::printf("FAIL %s: %s (%s:%d)%s%s\n", name_.c_str(), what, base ? base + 1 : file, line,
                    detail.empty() ? "" : ": ", detail.c_str());
        std::fflush(stdout);
    }
    return false;
}

void Runner::run(const std::string& name, const std::function<void(Case&)>& body) {
    Case c(name);
    const ULONGLONG start = GetTickCount64();
    body(c);
    // TAVRELO_TEST_TIMES=1: each case's time, to find the slow ones.
    static const bool timed = GetEnvironmentVariableW(L"TAVRELO_TEST_TIMES", nullptr, 0) != 0;
    if (timed) std::printf("%6llu ms  %s\n", GetTickCount64() - start, name.c_str());
    // The conditional picks which counter to increment. Exactly one of passed or failed grows for
    // each case.
    ++(c.failed() ? failed : passed);
}

// It returns a value so that WINDOW_SUITE can make the call the initializer of a namespace-scope
// bool, which runs before main.
bool register_suite(const char* name, Suite suite) {
    suites().push_back({name, suite});
    return true;
}

}  // namespace tavrelo::win::test

// Runs every suite, or the suites whose names start with one of the arguments.
int main(int argc, char** argv) {
    using namespace tavrelo::win::test;
    // The tree-view and standard control classes are registered before any suite creates a window
    // that uses them.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Runner runner;
    for (const NamedSuite& s : suites()) {
        bool selected = argc < 2;
        // Each argument matches as a prefix, and the arguments are combined with OR: "key" selects
        // "keyboard". An empty argument matches every suite.
        for (int i = 1; i < argc; ++i) selected |= std::strncmp(s.name, argv[i], std::strlen(argv[i])) == 0;
        if (selected) s.suite(runner);
    }
    // A filter that matched nothing ends with exit code 1 and a message, so a mistyped name is not
    // reported as success.
    if (runner.passed + runner.failed == 0) {
        std::printf("no case matched\n");
        return 1;
    }
    std::printf("%d passed, %d failed\n", runner.passed, runner.failed);
    return runner.failed == 0 ? 0 : 1;
}
