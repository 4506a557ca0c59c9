// The command-line tool: its answers to good input, and to bad input a
// one-line message on stderr, status 2 and nothing on stdout.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "catalogue/gbk.h"

namespace tavrelo::cli {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome run_cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = run(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(Cli, ListShowsTheTree) {
    const Outcome r = run_cli({"list"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("About  关于Tavrelo\nCLK  时钟管理\nCLK:1  恢复时钟寄存器到默认值  CLK_DeInit\n", 0), 0u);
    EXPECT_NE(r.out.find("\nCLK:10  系统时钟切换配置  CLK_ClockSwitchConfig\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nWWDG  窗口看门狗(WWDG)\n"), std::string::npos);
}

TEST(Cli, SnippetWritesExactlyTheSnippetBytes) {
    const Outcome r = run_cli({"snippet", "CLK:10", "1008", "1004=2", "1011", "1006"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "ErrorStatus clk_return_status;\r\n"
              "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_AUTO, CLK_SOURCE_HSE, DISABLE, "
              "CLK_CURRENTCLOCKSTATE_DISABLE);\r\n"
              "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\r\n"
              "{};\r\n");
    EXPECT_EQ(run_cli({"snippet", "CLK_HSECmd", "1002"}).out, "CLK_HSECmd(ENABLE);\r\n");
    const std::string utf8 = run_cli({"snippet", "CLK:22"}).out;
    EXPECT_EQ(run_cli({"snippet", "--gbk", "CLK:22"}).out, to_gbk(utf8));
    EXPECT_EQ(run_cli({"snippet", "CLK:22", "--gbk"}).out, to_gbk(utf8));
}

TEST(Cli, ShowPrintsThePanel) {
    const Outcome r = run_cli({"show", "CLK:8"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("radio 1003 \"启用\" (checked) 1002 \"关闭\"; on: 1002"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("CLK_SlowActiveHaltWakeUpCmd(DISABLE);"), std::string::npos);
    EXPECT_NE(r.out.find("button 1 (231, 195) 51 x 30"), std::string::npos);
}

TEST(Cli, BadInputIsRefusedWithNothingOnStdout) {
    const std::string bytes_80(1000, '\x80');
    struct Case {
        std::vector<std::string> args;
        const char* message_part;
    };
    const Case cases[] = {
        // usage: one line naming the problem, pointing to --help
        {{}, "no command given; try 'tavrelo-cli --help'"},
        {{"frobnicate"}, "unknown command 'frobnicate'; try 'tavrelo-cli --help'"},
        {{"list", "extra"}, "unexpected argument 'extra' (list takes no arguments); try"},
        {{"export", "a\nb"}, "unexpected argument 'a\\nb'"},
        {{"show"}, "show needs one entry, for example CLK:10; try 'tavrelo-cli --help'"},
        {{"show", "CLK:1", "CLK:2"}, "unexpected argument 'CLK:2'"},
        {{"snippet"}, "snippet needs an entry"},
        {{"snippet", "--gbk"}, "needs an entry"},
        // entries and settings
        {{"show", "CLK:99"}, "unknown entry 'CLK:99'"},
        {{"snippet", "NOPE:1"}, "unknown entry"},
        {{"snippet", "CLK_NoSuchFunction"}, "unknown entry"},
        {{"snippet", "CLK:2", "1004"}, "no control 1004 on the panel of CLK:2"},
        {{"snippet", "CLK:2", "1002=1"}, "radio button"},
        {{"snippet", "CLK:9", "1004"}, "choice box"},
        {{"snippet", "CLK:9", "1004=14"}, "item 14 is outside choice box 1004 (0 to 13)"},
        {{"snippet", "CLK:9", "1004=-1"}, "outside choice box"},
        {{"snippet", "CLK:9", "1004=two"}, "needs an item number"},
        {{"snippet", "CLK:9", "abc"}, "bad setting 'abc'"},
        {{"snippet", "CLK:9", "1002", "9999"}, "no control 9999"},  // a good setting before a bad one
        // echoed arguments are escaped onto one line
        {{"show", "CLK:1\nCLK:2"}, "unknown entry 'CLK:1\\nCLK:2'"},
        {{"snippet", "CLK:9", "10\r\n02"}, "bad setting '10\\r\\n02'"},
        {{"snippet", "CLK:9", "x\x01\x7f'\\"}, "bad setting 'x\\x01\\x7F\\'\\\\'"},
        {{"snippet", "CLK:9", "\xC2\x85\xE6\x97\xB6\xFF"}, "bad setting '\\xC2\\x85时\\xFF'"},
        // field texts: valid UTF-8 only, no control characters
        {{"snippet", "FLASH:5", "1005=" + bytes_80}, "text for field 1005 is not valid UTF-8: '\\x80\\x80"},
        {{"snippet", "FLASH:5", "1005=a\xC3"}, "not valid UTF-8: 'a\\xC3'"},            // cut short
        {{"snippet", "FLASH:5", "1005=\xC0\xAF"}, "not valid UTF-8"},                   // overlong '/'
        {{"snippet", "FLASH:5", "1005=\xED\xA0\x80"}, "not valid UTF-8"},               // a surrogate
        {{"snippet", "FLASH:5", "1005=\xF4\x90\x80\x80"}, "not valid UTF-8"},           // beyond U+10FFFF
        {{"snippet", "FLASH:5", "1005=a\nb"}, "text for field 1005 holds a control character, which a field cannot hold: 'a\\nb'"},
        {{"snippet", "FLASH:5", "1005=a\rb"}, "control character"},
        {{"snippet", "FLASH:5", "1005=a\tb"}, "control character"},
        {{"snippet", "FLASH:5", "1005=\x7f"}, "control character"},
        {{"snippet", "FLASH:5", "1005=\xC2\x85"}, "control character"},  // NEL
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("tavrelo-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message_part), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.err.find('\r'), std::string::npos);
    }
}

// What a field can hold passes through: Chinese, the characters that need
// escaping in messages, and the largest code points.
TEST(Cli, FieldTextsThatAFieldCanHoldAreTaken) {
    for (const std::string text : {"时钟", "a'b\\c", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD", " "}) {
        const Outcome r = run_cli({"snippet", "FLASH:5", "1005=" + text});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(text), std::string::npos) << r.out;
    }
}

// A text field longer than 24 characters is refused; 24 fit.
TEST(Cli, TextSettingsHoldAtMost24Characters) {
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module)
            for (const Record& r : entry.panel()) {
                if (r.kind != RecordKind::text_field) continue;
                const std::string ref = std::string(module->name) + ":" + std::to_string(entry.position());
                const std::string id = std::to_string(r.number[0]);
                const Outcome ok = run_cli({"snippet", ref, id + "=" + std::string(24, 'x')});
                EXPECT_EQ(ok.status, 0) << ok.err;
                EXPECT_NE(ok.out.find(std::string(24, 'x')), std::string::npos);
                const Outcome empty = run_cli({"snippet", ref, id + "="});
                EXPECT_EQ(empty.status, 0) << empty.err;
                const Outcome bad = run_cli({"snippet", ref, id + "=" + std::string(25, 'x')});
                EXPECT_EQ(bad.status, 2);
                EXPECT_EQ(bad.out, "");
                EXPECT_NE(bad.err.find("longer than 24 characters"), std::string::npos);
                return;  // one text field shows it
            }
    GTEST_SKIP() << "no module with a text field yet";
}

TEST(Cli, ExportHasTheDocumentedShape) {
    const Outcome r = run_cli({"export"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["title"], "Tavrelo v1.0 By Korvane");
    EXPECT_EQ(json["about"], nlohmann::json({{"label", "关于Tavrelo"}, {"template", 128}}));
    ASSERT_EQ(json["modules"].size(), 24u);
    const auto& clk = json["modules"][0];
    EXPECT_EQ(clk["label"], "时钟管理");
    EXPECT_EQ(clk["module"], "CLK");
    ASSERT_EQ(clk["entries"].size(), 24u);
    const auto expected_second_entry = nlohmann::json::parse(R"json({
        "module": "CLK", "position": 2, "label": "启用或关闭外部高速振荡器", "function": "CLK_HSECmd",
        "template": null, "description": "启用或关闭外部高速振荡器(HSE)",
        "prototype": "void CLK_HSECmd(FunctionalState NewState);",
        "returns": "返回值：无", "no_params": false, "params_line": null,
        "groups": [{"caption": "参数1: 新的状态", "controls": [
            {"kind": "radio", "ids": [1002, 1003], "labels": ["启用", "关闭"], "checked": 1003, "on": 1002}]}],
        "notes": [], "reserved": 23, "snippet": "CLK_HSECmd(DISABLE);\r\n"})json");
    EXPECT_EQ(clk["entries"][1], expected_second_entry);
    const auto& peripheral = clk["entries"][8];
    EXPECT_EQ(peripheral["prototype"],
              "void CLK_PeripheralClockConfig(\n     CLK_Peripheral_TypeDef CLK_Peripheral,\n     FunctionalState NewState);");
    const auto& items = peripheral["groups"][0]["controls"][0]["items"];
    EXPECT_EQ(items.size(), 14u);
    EXPECT_EQ(items[5], nlohmann::json::array({"TIMER1", "CLK_PERIPHERAL_TIMER1"}));
    EXPECT_EQ(clk["entries"][0]["no_params"], true);
    EXPECT_EQ(clk["entries"][20]["notes"].size(), 3u);
}

}  // namespace
}  // namespace tavrelo::cli
