// A small harness for the window tests: suites of named cases, each case a
// run of checks. The run ends with "N passed, N failed" (cases), which ctest
// matches, since a Windows program's exit code is not what ctest looks at.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tavrelo::win::test {

std::string printable(const std::wstring& text);  // UTF-8, control characters escaped
std::string printable(const std::string& text);
// Integers, enums and pointers all reach this overload through show, so they print as plain
// decimal numbers.
inline std::string printable(long long value) { return std::to_string(value); }

// Case collects the failures of one case. check and check_eq return whether the check held, so a
// body can write if (!CHECK(...)) return; and skip steps that depend on it.
class Case {
public:
    explicit Case(std::string name) : name_(std::move(name)) {}
    bool check(bool ok, const char* what, const char* file, int line, const std::string& detail = {});
    template <typename A, typename B>
    bool check_eq(const A& actual, const B& expected, const char* what, const char* file, int line) {
        // A passing check still goes through check. Only a failing one builds the "got …, want …"
        // detail.
        if (equal(actual, expected)) return check(true, what, file, line);
        return check(false, what, file, line, "got " + show(actual) + ", want " + show(expected));
    }
    bool failed() const { return failures_ > 0; }
    const std::string& name() const { return name_; }

private:
    template <typename A, typename B>
    static bool equal(const A& a, const B& b) {
        // std::cmp_equal compares mixed-signedness integers by value: -1 against 4294967295u is
        // false, while == would convert -1 to unsigned and find them equal. bool is kept out
        // because cmp_equal does not accept it.
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B> && !std::is_same_v<A, bool> &&
                      !std::is_same_v<B, bool>)
            return std::cmp_equal(a, b);
        else return a == b;
    }
    template <typename T>
    static std::string show(const T& value) {
        // Enums and integers are widened to long long. Pointers, such as HWND or HTREEITEM, print
        // as their address value.
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return printable(static_cast<long long>(value));
        else if constexpr (std::is_pointer_v<T>) return printable(reinterpret_cast<long long>(value));
        else return printable(value);
    }
    std::string name_;
    int failures_ = 0;
};

class Runner {
public:
    void run(const std::string& name, const std::function<void(Case&)>& body);
    // These are public counters. main reads their sum to detect a run that matched no case.
    int passed = 0, failed = 0;
};

using Suite = void (*)(Runner&);
bool register_suite(const char* name, Suite suite);

}  // namespace tavrelo::win::test

// The function is declared first so register_suite can take its address. A per-suite bool then
// registers it before main. The last line opens the definition, so the braces after the macro
// become the suite body, with `runner` as its parameter.
#define WINDOW_SUITE(name)                                                                                   \
    static void name(::tavrelo::win::test::Runner&);                                                         \
    [[maybe_unused]] static const bool name##_registered = ::tavrelo::win::test::register_suite(#name, name); \
    static void name(::tavrelo::win::test::Runner& runner)

// Both macros expect a Case named c in scope, as the case lambdas take it. The checked
// expression's own text becomes the failure description.
#define CHECK(cond) c.check(static_cast<bool>(cond), #cond, __FILE__, __LINE__)
#define CHECK_EQ(actual, expected) c.check_eq((actual), (expected), #actual " == " #expected, __FILE__, __LINE__)
