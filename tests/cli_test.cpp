// The command-line tool: its answers to good input, and to bad input a
// one-line message on stderr, status 2 and nothing on stdout.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "cli_outcome.h"
#include "app/cli/commands.h"
#include "app/cli/text.h"
#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/panel_view.h"
#include "catalogue/snippet.h"

namespace tavrelo::cli {
namespace {

// list begins with the About line, then each module's line followed by its entries as MODULE:N,
// label and function. rfind(text, 0) == 0 checks only at position 0, so it is a prefix test.
TEST(Cli, ListShowsTheTree) {
    const Outcome r = run_cli({"list"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("About  关于Tavrelo\nCLK  时钟管理\nCLK:1  恢复时钟寄存器到默认值  CLK_DeInit\n", 0), 0u);
    // Both searches include the newline before and after, so only whole lines of list match.
    EXPECT_NE(r.out.find("\nCLK:10  系统时钟切换配置  CLK_ClockSwitchConfig\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nWWDG  窗口看门狗(WWDG)\n"), std::string::npos);
}

TEST(Cli, SnippetWritesExactlyTheSnippetBytes) {
    // Settings are given by control id alone: a bare id picks that radio button, and 1004=2 picks
    // item 2 of a choice box. snippet writes CR LF line ends by default, with nothing after the
    // last one.
    const Outcome r = run_cli({"snippet", "CLK:10", "1008", "1004=2", "1011", "1006"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "ErrorStatus clk_return_status;\r\n"
              "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_AUTO, CLK_SOURCE_HSE, DISABLE, "
              "CLK_CURRENTCLOCKSTATE_DISABLE);\r\n"
              "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\r\n"
              "{};\r\n");
    // An entry named by its function; 1002 is the button written as ENABLE.
    EXPECT_EQ(run_cli({"snippet", "CLK_HSECmd", "1002"}).out, "CLK_HSECmd(ENABLE);\r\n");
    const std::string utf8 = run_cli({"snippet", "CLK:22"}).out;
    // --gbk output is exactly the UTF-8 output passed through to_gbk, whether the option stands
    // before or after the entry.
    EXPECT_EQ(run_cli({"snippet", "--gbk", "CLK:22"}).out, to_gbk(utf8));
    EXPECT_EQ(run_cli({"snippet", "CLK:22", "--gbk"}).out, to_gbk(utf8));
}

TEST(Cli, ShowPrintsThePanelForPeople) {
    // A lowercase function name finds GPIO:2. The checks look for parts only, so the text between
    // them may change. Each parameter lists its items with '*' on the one the panel starts with,
    // and the default snippet closes the text.
    const Outcome r = run_cli({"show", "gpio_init"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string expected_start =
        "GPIO:2  初始化端口位  GPIO_Init\n"
        "declared in modules/gpio.cpp:";
    EXPECT_EQ(r.out.rfind(expected_start, 0), 0u) << r.out;
    for (const char* part : {
             "prototype:\n  void GPIO_Init(GPIO_TypeDef* GPIOx, \n                 GPIO_Pin_TypeDef GPIO_Pin,\n",
             "参数1: 端口\n  parameter 1  GPIOx  GPIO_TypeDef*\n    * GPIOA\n      GPIOB\n",
             "  parameter 3  GPIO_Mode  GPIO_Mode_TypeDef\n    * GPIO_MODE_IN_FL_NO_IT       浮动输入无中断功能\n",
             "\n返回值：无\nsnippet:\n  GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    // Unlike snippet, show ends lines with LF only. The checks below keep control ids, the
    // template, the layout and coordinates out of it, since those appear only with --layout.
    EXPECT_TRUE(r.out.ends_with("GPIO_MODE_IN_FL_NO_IT);\n")) << "no CR, no trailing blank line";
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    for (const char* internal : {"1005", "template", "layout", "(231, 195)"})
        EXPECT_EQ(r.out.find(internal), std::string::npos) << internal;

    // A radio pair: its words with their captions, the checked one marked.
    const Outcome pair = run_cli({"show", "CLK:8"});
    EXPECT_NE(pair.out.find("  parameter 1  NewState  FunctionalState\n    * DISABLE  启用\n      ENABLE   关闭\n"),
              std::string::npos) << pair.out;
    // A text field.
    EXPECT_NE(run_cli({"show", "FLASH:5"}).out.find("  parameter 1  Address  u32\n"
                                                     "    text of at most 24 characters, initially \"0x00000000\"\n"),
              std::string::npos);

    // --layout adds the internal numbers and the layout.
    const Outcome layout = run_cli({"show", "--layout", "CLK:8"});
    // --layout adds the template, the clipboard block size, the control id beside each radio word,
    // and each control's position and size in dialog units.
    ASSERT_EQ(layout.status, 0) << layout.err;
    for (const char* part : {"template: none\nclipboard block: 40 bytes\n", "[radio buttons 1003 and 1002]",
                             "    1003 * DISABLE  启用\n", "layout (dialog units, panel 289 x 232):\n",
                             "  button 1 (231, 195) 51 x 30  \"复制\"\n"})
        EXPECT_NE(layout.out.find(part), std::string::npos) << part << "\n" << layout.out;
    // A group caption too long for its box, on the two lines it is drawn on.
    EXPECT_NE(run_cli({"show", "--layout", "CAN:3"}).out.find("  group (7, 127) 53 x 32  \"参数1：\" / \"过滤器编号\"\n"),
              std::string::npos);
    // The option may follow the entry. With --layout, list items are numbered from 0, and the pin
    // box has items 0 to 10, so these are its last three.
    EXPECT_NE(run_cli({"show", "GPIO:2", "--layout"}).out.find("     8   GPIO_PIN_LNIB\n     9   GPIO_PIN_HNIB\n    10   GPIO_PIN_ALL\n"),
              std::string::npos);
}

TEST(Cli, BadInputIsRefusedWithNothingOnStdout) {
    // Each of the 1000 bytes is 0x80, a continuation byte with no lead byte before it, so the text
    // can never be valid UTF-8.
    const std::string bytes_80(1000, '\x80');
    struct Case {
        std::vector<std::string> args;
        const char* message_part;
    };
    // Each case holds the arguments and part of the one expected line. Echoed text is escaped: a
    // newline as \n, other control bytes and invalid UTF-8 as \x with two uppercase hex digits,
    // and a quote or backslash with a backslash before it. Valid multibyte characters such as 时
    // pass unchanged. Field texts must be strict UTF-8 and hold no control characters, C1 ones
    // included.
    const Case cases[] = {
        // usage: one line naming the problem, pointing to --help
        {{}, "no command given; try 'tavrelo-cli --help'"},
        {{"frobnicate"}, "unknown command 'frobnicate'; try 'tavrelo-cli --help'"},
        {{"snipet", "CLK:1"}, "unknown command 'snipet'; did you mean snippet?; try 'tavrelo-cli --help'"},
        {{"list", "extra"}, "unexpected argument 'extra' (list takes no arguments); try 'tavrelo-cli list --help'"},
        {{"export", "a\nb"}, "unexpected argument 'a\\nb'"},
        {{"show"}, "show needs one entry, for example GPIO:2 or GPIO_Init; try 'tavrelo-cli show --help'"},
        {{"show", "CLK:1", "CLK:2"}, "unexpected argument 'CLK:2'"},
        {{"snippet"}, "snippet needs an entry"},
        {{"snippet", "--gbk"}, "needs an entry"},
        // entries and settings
        {{"show", "CLK:99"}, "no entry 'CLK:99': CLK has entries 1 to 24"},
        {{"snippet", "NOPE:1"}, "unknown module 'NOPE'"},
        {{"snippet", "CLK_NoSuchFunction"}, "unknown entry"},
        {{"snippet", "CLK:2", "1004"}, "no control 1004 on the panel of CLK:2"},
        {{"snippet", "CLK:2", "1002=1"}, "NewState (radio buttons 1002 and 1003) takes ENABLE or DISABLE, not '1'"},
        {{"snippet", "CLK:9", "1004"}, "setting '1004' does not fit CLK_Peripheral (choice box 1004) (set it as '1004=ITEM')"},
        {{"snippet", "CLK:9", "1004=14"}, "item 14 is outside CLK_Peripheral (choice box 1004), which has items 0 to 13"},
        {{"snippet", "CLK:9", "1004=-1"}, "item -1 is outside"},
        {{"snippet", "CLK:9", "1004=two"}, "CLK_Peripheral (choice box 1004) has no item 'two'"},
        {{"snippet", "CLK:9", "1004="}, "has no item ''"},
        {{"snippet", "CLK:9", "=1"}, "bad setting '=1'"},
        {{"snippet", "CLK:9", "abc"}, "no list on the panel of CLK:9 holds 'abc'"},
        {{"snippet", "CLK:9", "1002", "9999"}, "no control 9999"},  // a good setting before a bad one
        // echoed arguments are escaped onto one line
        {{"show", "CLK:1\nCLK:2"}, "no entry 'CLK:1\\nCLK:2'"},
        {{"snippet", "CLK:9", "10\r\n02"}, "holds '10\\r\\n02'"},
        {{"snippet", "CLK:9", "x\x01\x7f'\\"}, "holds 'x\\x01\\x7F\\'\\\\'"},
        {{"snippet", "CLK:9", "\xC2\x85\xE6\x97\xB6\xFF"}, "holds '\\xC2\\x85时\\xFF'"},
        // field texts: valid UTF-8 only, no control characters
        {{"snippet", "FLASH:5", "1005=" + bytes_80}, "text for Address (text field 1005) is not valid UTF-8: '\\x80\\x80"},
        {{"snippet", "FLASH:5", "1005=a\xC3"}, "not valid UTF-8: 'a\\xC3'"},            // cut short
        {{"snippet", "FLASH:5", "1005=\xC0\xAF"}, "not valid UTF-8"},                   // overlong '/'
        {{"snippet", "FLASH:5", "1005=\xED\xA0\x80"}, "not valid UTF-8"},               // a surrogate
        {{"snippet", "FLASH:5", "1005=\xF4\x90\x80\x80"}, "not valid UTF-8"},           // beyond U+10FFFF
        {{"snippet", "FLASH:5", "1005=a\nb"}, "text for Address (text field 1005) holds a control character, which a field cannot hold: 'a\\nb'"},
        {{"snippet", "FLASH:5", "1005=a\rb"}, "control character"},
        {{"snippet", "FLASH:5", "1005=a\tb"}, "control character"},
        {{"snippet", "FLASH:5", "1005=\x7f"}, "control character"},
        {{"snippet", "FLASH:5", "1005=\xC2\x85"}, "control character"},  // NEL
        // text typed into a choice box: the same rules
        {{"snippet", "GPIO:2", "1005:=a\nb"}, "text for GPIO_Pin (choice box 1005) holds a control character"},
        {{"snippet", "GPIO:2", "GPIO_Pin:=\xE6\x97"}, "text for GPIO_Pin (choice box 1005) is not valid UTF-8: '\\xE6\\x97'"},
    };
    for (const Case& c : cases) {
        std::string joined;
        // joined only labels the failing case in the trace.
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const Outcome r = run_cli(c.args);
        // Every refusal gives status 2, nothing on stdout, and stderr starting with the program
        // name.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("tavrelo-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message_part), std::string::npos) << r.err;
        // The first '\n' must be the last byte, so stderr is a single line. For an empty stderr
        // both sides would be npos, which the prefix check above rules out.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.err.find('\r'), std::string::npos);
    }
}

// What a field can hold passes through: Chinese, the characters that need
// escaping in messages, and the largest code points.
TEST(Cli, FieldTextsThatAFieldCanHoldAreTaken) {
    // A single space is taken too, so a blank text is no control character. Each text must appear
    // in the snippet exactly as given.
    for (const std::string text : {"时钟", "a'b\\c", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD", " "}) {
        const Outcome r = run_cli({"snippet", "FLASH:5", "1005=" + text});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(text), std::string::npos) << r.out;
    }
}

// A text field longer than 24 characters is refused; 24 fit. Text typed
// into a choice box holds up to 64.
TEST(Cli, TextsHoldTheirPanelsLimits) {
    // Walks every module, entry and panel group for the first text field. After checking it, goto
    // leaves all four loops at once, so only one field is exercised.
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module)
            for (const Group& group : panel_view(entry).groups)
                for (const Control& control : group.controls) {
                    const auto* field = std::get_if<TextField>(&control);
                    if (field == nullptr) continue;
                    const std::string ref = std::string(module->name) + ":" + std::to_string(entry.position());
                    const std::string id = std::to_string(field->id);
                    // 24 characters are taken and written, an empty text is taken, and 25 are
                    // refused with status 2 and nothing on stdout.
                    const Outcome ok = run_cli({"snippet", ref, id + "=" + std::string(24, 'x')});
                    EXPECT_EQ(ok.status, 0) << ok.err;
                    EXPECT_NE(ok.out.find(std::string(24, 'x')), std::string::npos);
                    const Outcome empty = run_cli({"snippet", ref, id + "="});
                    EXPECT_EQ(empty.status, 0) << empty.err;
                    const Outcome bad = run_cli({"snippet", ref, id + "=" + std::string(25, 'x')});
                    EXPECT_EQ(bad.status, 2);
                    EXPECT_EQ(bad.out, "");
                    EXPECT_NE(bad.err.find("longer than 24 characters"), std::string::npos) << bad.err;
                    goto typed;  // one text field shows it
                }
typed:
    // Text typed into a choice box with ':=' replaces the argument as it is, here 64 characters; a
    // 65th is refused.
    const std::string longest(64, 'y');
    EXPECT_EQ(run_cli({"snippet", "CLK:9", "1004:=" + longest}).out,
              "CLK_PeripheralClockConfig(" + longest + ", ENABLE);\r\n");
    const Outcome bad = run_cli({"snippet", "CLK:9", "1004:=" + longest + "y"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("text typed into CLK_Peripheral (choice box 1004) is longer than 64 characters"),
              std::string::npos) << bad.err;
}

// Entries by MODULE:N or function name, in any case.
TEST(Cli, EntriesAreFoundInAnyCase) {
    // Module names ignore case and the entry number may carry a leading zero. Function names
    // ignore case too. Each form gives the default GPIO_Init snippet.
    for (const char* reference : {"GPIO:2", "gpio:2", "Gpio:02", "GPIO_Init", "gpio_init", "GPIO_INIT"}) {
        const Outcome r = run_cli({"snippet", reference});
        EXPECT_EQ(r.out, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\r\n") << reference << r.err;
    }
}

// Every way to name a control and its value, alone and together.
TEST(Cli, SettingsByNamePositionIdOrToken) {
    struct Case {
        std::vector<std::string> args;
        const char* snippet;
    };
    // Each case holds the words after "snippet" and the expected text without its last CR LF. A
    // control can be named by its parameter name in any case, its 1-based parameter position, or
    // its control id. A value can be its token, its item number (1006=2 and 3=2 both give
    // GPIO_MODE_IN_FL_IT), its caption, or a button id. Only the first '=' splits, so Address=a=b
    // sets a=b. After a name, 4 means the item whose text holds 4. Repeated items collapse, and
    // combined pins come out as 4 | 5 | 6 whatever the order given. An empty ':=' keeps the box's
    // default.
    const Case cases[] = {
        // GPIO_Init: GPIOx 1004, GPIO_Pin 1005, GPIO_Mode 1006
        {{"GPIO_Init", "GPIO_Mode=GPIO_MODE_IN_FL_IT"}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_IT);"},
        {{"GPIO_Init", "gpio_mode=GPIO_MODE_IN_FL_IT"}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_IT);"},
        {{"GPIO_Init", "3=GPIO_MODE_IN_FL_IT"}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_IT);"},
        {{"GPIO_Init", "1006=GPIO_MODE_IN_FL_IT"}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_IT);"},
        {{"GPIO_Init", "1006=2"}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_IT);"},
        {{"GPIO_Init", "3=2"}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_IT);"},
        {{"GPIO_Init", "GPIO_Mode=浮动输入有中断功能"}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_IT);"},
        {{"GPIO_Init", "GPIOB", "GPIO_PIN_5", "GPIO_MODE_OUT_PP_LOW_FAST"},
         "GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);"},
        {{"GPIO_Init", "GPIO_Pin:=LED_PIN"}, "GPIO_Init(GPIOA, LED_PIN, GPIO_MODE_IN_FL_NO_IT);"},
        {{"GPIO_Init", "1005:=GPIO_PIN_3"}, "GPIO_Init(GPIOA, GPIO_PIN_3, GPIO_MODE_IN_FL_NO_IT);"},  // a token typed
        {{"GPIO_Init", "1005:="}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);"},  // empty: the default
        // radio pairs: the words, a caption, a button id, a bare word
        {{"CLK_HSECmd", "NewState=ENABLE"}, "CLK_HSECmd(ENABLE);"},
        {{"CLK_HSECmd", "NewState=enable"}, "CLK_HSECmd(ENABLE);"},
        {{"CLK_HSECmd", "1=启用"}, "CLK_HSECmd(ENABLE);"},
        {{"CLK_HSECmd", "NewState=1002"}, "CLK_HSECmd(ENABLE);"},
        {{"CLK_HSECmd", "1002"}, "CLK_HSECmd(ENABLE);"},
        {{"CLK_HSECmd", "ENABLE"}, "CLK_HSECmd(ENABLE);"},
        // a pair with its own words, and the clock switch's settings of old
        {{"CLK:10", "CLK_SWITCHMODE_AUTO", "CLK_NewClock=CLK_SOURCE_HSE", "ITState=DISABLE", "4=CLK_CURRENTCLOCKSTATE_DISABLE"},
         "ErrorStatus clk_return_status;\r\n"
         "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_AUTO, CLK_SOURCE_HSE, DISABLE, "
         "CLK_CURRENTCLOCKSTATE_DISABLE);\r\n"
         "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\r\n"
         "{};"},
        {{"CLK:10", "1008", "1004=2", "1011", "1006"},
         "ErrorStatus clk_return_status;\r\n"
         "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_AUTO, CLK_SOURCE_HSE, DISABLE, "
         "CLK_CURRENTCLOCKSTATE_DISABLE);\r\n"
         "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\r\n"
         "{};"},
        // text fields
        {{"FLASH:5", "Address=0x4000"}, "FLASH_EraseByte(0x4000);"},
        {{"FLASH:5", "1=0x4000"}, "FLASH_EraseByte(0x4000);"},
        {{"FLASH:5", "1005=0x4000"}, "FLASH_EraseByte(0x4000);"},
        {{"FLASH:5", "Address=a=b"}, "FLASH_EraseByte(a=b);"},
        // combinations, typed values, casts and editable fixed arguments
        {{"GPIO:2", "1005=GPIO_PIN_4|GPIO_PIN_5"}, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);"},
        {{"GPIO:2", "GPIO_Pin=4|GPIO_PIN_5|GPIO_PIN_4"}, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);"},
        {{"GPIO:2", "GPIO_PIN_5|GPIO_PIN_4"}, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);"},
        // the spacing the snippets write; a whole value that is one item comes first
        {{"GPIO_Init", "GPIO_PIN_4 | GPIO_PIN_5"}, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);"},
        {{"GPIO_Init", "GPIO_Pin=GPIO_PIN_5 | 4"}, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);"},
        {{"--library=2.3", "I2C:12", "1=I2C_EVENT_SLAVE_BYTE_RECEIVED | I2C_FLAG_GENERALCALL"},
         "ErrorStatus status;\r\nstatus = I2C_CheckEvent(I2C_EVENT_SLAVE_BYTE_RECEIVED | I2C_FLAG_GENERALCALL);\r\n"
         "//ERROR 错误\r\n//SUCCESS 完成"},
        {{"--library=2.3", "I2C:12", "I2C_EVENT_SLAVE_BYTE_TRANSMITTED | I2C_FLAG_GENERALCALL"},
         "ErrorStatus status;\r\nstatus = I2C_CheckEvent(I2C_EVENT_SLAVE_BYTE_TRANSMITTED | I2C_FLAG_GENERALCALL);\r\n"
         "//ERROR 错误\r\n//SUCCESS 完成"},
        {{"UART1:12", "UART1_WAKEUP_IDLELINE"}, "UART1_WakeUpConfig(UART1_WAKEUP_IDLELINE);"},
        // bare tokens of one combinable box add up; of different boxes each sets its own
        {{"gpio_init", "GPIOD", "GPIO_PIN_4", "GPIO_PIN_5"}, "GPIO_Init(GPIOD, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);"},
        {{"GPIO:2", "GPIO_PIN_6", "GPIO_PIN_4|GPIO_PIN_5", "GPIO_PIN_4"},
         "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5 | GPIO_PIN_6, GPIO_MODE_IN_FL_NO_IT);"},
        {{"GPIO:2", "1005:=LED_PIN"}, "GPIO_Init(GPIOA, LED_PIN, GPIO_MODE_IN_FL_NO_IT);"},
        {{"GPIO:2", "1005=GPIO_PIN_4|GPIO_PIN_5", "--casts"},
         "GPIO_Init(GPIOA, (GPIO_Pin_TypeDef)(GPIO_PIN_4 | GPIO_PIN_5), GPIO_MODE_IN_FL_NO_IT);"},
        {{"IWDG_SetReload", "Reload=0xFF"}, "IWDG_SetReload(0xFF);"},
        {{"--library=2.3", "I2C_CheckEvent", "I2C_EVENT_MASTER_MODE_SELECT"},
         "ErrorStatus status;\r\nstatus = I2C_CheckEvent(I2C_EVENT_MASTER_MODE_SELECT);\r\n//ERROR 错误\r\n//SUCCESS 完成"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"snippet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const Outcome r = run_cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // snippet ends with CR LF here, so the expected text gets one appended.
        EXPECT_EQ(r.out, std::string(c.snippet) + "\r\n");
    }
}

// Settings that cannot be taken: each names what is wrong in one line.
TEST(Cli, SettingsThatDoNotFitAreExplained) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each case holds the words after "snippet" and part of the refusal. A near name is suggested,
    // or else the parameters are listed. A token from another control's list names that list.
    // After a name, 11 is looked up as text and not found; after the id 1005 it is a place,
    // outside 0 to 10. A value fitting several items lists them. Two settings for one control are
    // refused whatever forms they take. A bare token in two lists must be written with its
    // parameter name.
    const Case cases[] = {
        {{"GPIO_Init", "GPIO_Mod=GPIO_MODE_IN_FL_IT"}, "unknown parameter 'GPIO_Mod' of GPIO_Init; did you mean GPIO_Mode?"},
        {{"GPIO_Init", "Speed=1"}, "unknown parameter 'Speed' of GPIO_Init (its parameters: 1 GPIOx, 2 GPIO_Pin and 3 GPIO_Mode)"},
        {{"GPIO_Init", "7=1"}, "no parameter or control 7 on the panel of GPIO:2 (its parameters: 1 GPIOx, 2 GPIO_Pin and 3 GPIO_Mode)"},
        {{"GPIO_Init", "GPIO_Pin=GPIO_MODE_IN_FL_IT"},
         "'GPIO_MODE_IN_FL_IT' is not in the list of GPIO_Pin (choice box 1005); it is in the list of GPIO_Mode (choice box 1006)"},
        {{"GPIO_Init", "GPIO_Pin=GPIO_PIN_9"}, "GPIO_Pin (choice box 1005) has no item 'GPIO_PIN_9'; did you mean"},
        {{"GPIO_Init", "GPIO_Pin=GPIO_PIN_4 | GPIO_PIN_9"}, "GPIO_Pin (choice box 1005) has no item 'GPIO_PIN_9'; did you mean"},
        {{"GPIO_Init", "1005=4 | 11"}, "item 11 is outside GPIO_Pin (choice box 1005), which has items 0 to 10"},
        // After a parameter's name a number is what the item's text holds, never its place.
        {{"GPIO_Init", "GPIO_Pin=4 | 11"}, "GPIO_Pin (choice box 1005) has no item whose text holds 11 (the item at "
                                           "place 11 of the list is 1005=11)"},
        {{"TIM4_TimeBaseInit", "TIM4_Prescaler=3"}, "has no item whose text holds 3"},
        {{"AWU_Init", "AWU_TimeBase=2"}, "'2' fits several items of AWU_TimeBase (choice box 1004): "
                                         "AWU_TIMEBASE_2MS (2 毫秒) and AWU_TIMEBASE_2S (2 秒); write the one you mean"},
        {{"--device=STM8S003", "ADC1_Init", "ADC1_Channel=10"}, "has no item whose text holds 10"},
        {{"--device=STM8S003", "ITC_SetSoftwarePriority", "1004=8"},
         "item 8 of IrqNum (choice box 1004) is not on this chip: STM8S003 lacks it"},
        {{"GPIO_Init", "GPIO_PIN_9"}, "no list on the panel of GPIO:2 holds 'GPIO_PIN_9'; did you mean GPIO_PIN_0, GPIO_PIN_1 or GPIO_PIN_2?"},
        {{"GPIO_Init", "GPIO_Pin"}, "GPIO_Pin needs a value: GPIO_Pin=VALUE"},
        {{"GPIO_Init", "GPIOx=GPIOA|GPIOB"}, "GPIOx (choice box 1004) takes one item, not several: 'GPIOA|GPIOB'"},
        {{"GPIO_Init", "GPIOA | GPIOB"}, "GPIOx (choice box 1004) takes one item, not several: 'GPIOA | GPIOB'"},
        {{"CLK_HSECmd", "NewState=ON"}, "NewState (radio buttons 1002 and 1003) takes ENABLE or DISABLE, not 'ON'"},
        {{"CLK_HSECmd", "NewState:=ENABLE"}, "takes ENABLE or DISABLE"},
        // two settings for one control: the later one would silently undo the earlier
        {{"GPIO_Init", "1=GPIOD", "1=GPIOE"}, "two settings for GPIOx (choice box 1004): '1=GPIOD' and '1=GPIOE'"},
        {{"GPIO_Init", "GPIOB", "GPIOD"}, "two settings for GPIOx (choice box 1004): 'GPIOB' and 'GPIOD'"},
        {{"GPIO_Init", "GPIO_PIN_5", "GPIO_Pin=GPIO_PIN_6"},
         "two settings for GPIO_Pin (choice box 1005): 'GPIO_PIN_5' and 'GPIO_Pin=GPIO_PIN_6'"},
        {{"GPIO_Init", "GPIO_Pin=GPIO_PIN_4", "GPIO_PIN_5"}, "two settings for GPIO_Pin (choice box 1005)"},
        {{"GPIO_Init", "GPIO_PIN_4", "GPIO_PIN_5", "1005:=LED_PIN"},
         "two settings for GPIO_Pin (choice box 1005): 'GPIO_PIN_4' and '1005:=LED_PIN'"},
        {{"CLK_HSECmd", "ENABLE", "DISABLE"}, "two settings for NewState (radio buttons 1002 and 1003): 'ENABLE' and 'DISABLE'"},
        {{"CLK_HSECmd", "1002", "NewState=ENABLE"}, "two settings for NewState (radio buttons 1002 and 1003)"},
        {{"FLASH:5", "Address=1", "1005=2"}, "two settings for Address (text field 1005): 'Address=1' and '1005=2'"},
        // a token in two lists of one entry
        {{"TIM1_EncoderInterfaceConfig", "TIM1_ICPOLARITY_FALLING"},
         "'TIM1_ICPOLARITY_FALLING' is in the lists of both TIM1_IC1Polarity (choice box 1005) and "
         "TIM1_IC2Polarity (choice box 1006); write TIM1_IC1Polarity=TIM1_ICPOLARITY_FALLING or "
         "TIM1_IC2Polarity=TIM1_ICPOLARITY_FALLING"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"snippet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const Outcome r = run_cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // One line on stderr, as in the refusal loop above.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// What the panel writes but a compiler would refuse or change is written all
// the same, with one warning line; --strict refuses it instead.
TEST(Cli, DoubtfulValuesWarnOrAreRefusedWithStrict) {
    struct Case {
        std::vector<std::string> args;
        const char* snippet;
        const char* doubt;  // "" for none
    };
    // doubt is the expected part of the warning; a null snippet skips the stdout check. Number
    // bases are read: 0x100, 0400 (octal) and 0b100000000 are all 256, one past u8's 255. -1 and a
    // number past any integer type are out too. Under library 2.3 the type is named uint8_t. 0xFFu
    // is 255 and passes, and a cast or macro name is no plain number. I2C:2's three empty fields
    // share one line, joined by "; ".
    const Case cases[] = {
        {{"TIM4_TimeBaseInit", "TIM4_Period="}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, );",
         "TIM4_Period (text field 1005) is empty"},
        {{"TIM4_TimeBaseInit", "TIM4_Period=  "}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1,   );",
         "TIM4_Period (text field 1005) is empty"},
        {{"TIM4_TimeBaseInit", "TIM4_Period=300"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 300);",
         "TIM4_Period (text field 1005) holds 300, outside u8 (0 to 255)"},
        {{"TIM4_TimeBaseInit", "TIM4_Period=0x100"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0x100);", "holds 0x100, outside u8"},
        {{"TIM4_TimeBaseInit", "TIM4_Period=0400"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0400);", "holds 0400, outside"},
        {{"TIM4_TimeBaseInit", "TIM4_Period=0b100000000"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0b100000000);", "outside u8"},
        {{"TIM4_TimeBaseInit", "TIM4_Period=-1"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, -1);", "holds -1, outside u8 (0 to 255)"},
        {{"TIM4_TimeBaseInit", "TIM4_Period=99999999999999999999999"},
         "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 99999999999999999999999);", "outside u8"},
        {{"--library=2.3", "TIM4_TimeBaseInit", "TIM4_Period=256U"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 256U);",
         "holds 256U, outside uint8_t (0 to 255)"},
        {{"TIM1_SetCounter", "Counter=65536"}, "TIM1_SetCounter(65536);", "holds 65536, outside u16 (0 to 65535)"},
        {{"GPIO:3", "PortVal:=0x1FF"}, "GPIO_Write(GPIOA, 0x1FF);", "PortVal (choice box 1005) holds 0x1FF, outside u8"},
        // the panel's own empty fields, all on one line
        {{"I2C:2"}, "I2C_Init(, , I2C_DUTYCYCLE_2, I2C_ACK_NONE, I2C_ADDMODE_7BIT, );",
         "OutputClockFrequencyHz (text field 1005) is empty; OwnAddress (text field 1014) is empty; "
         "InputClockFrequencyMHz (text field 1015) is empty"},
        // what fits, and what is no plain number, passes without a word
        {{"TIM4_TimeBaseInit", "TIM4_Period=255"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 255);", ""},
        {{"TIM4_TimeBaseInit", "TIM4_Period=0xFFu"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0xFFu);", ""},
        {{"TIM4_TimeBaseInit", "TIM4_Period=(u8)300"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, (u8)300);", ""},
        {{"TIM4_TimeBaseInit", "TIM4_Period=PERIOD"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, PERIOD);", ""},
        {{"TIM1_SetCounter", "Counter=65535"}, "TIM1_SetCounter(65535);", ""},
        {{"CAN:3"}, nullptr, ""},  // "0x??" is for the user to fill in
        {{"GPIO:3", "PortVal:= "}, "GPIO_Write(GPIOA, 0x00);", ""},  // a blank typed value: the box's pick
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"snippet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Traced by the last argument, which in most cases is the value in doubt.
        SCOPED_TRACE(c.args.back());
        const Outcome r = run_cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        if (c.snippet != nullptr) EXPECT_EQ(r.out, std::string(c.snippet) + "\r\n");
        // With no doubt, stderr stays empty, and --strict, appended at the end by the copying
        // lambda, still gives status 0.
        if (*c.doubt == '\0') {
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(run_cli([&] { auto a = args; a.push_back("--strict"); return a; }()).status, 0);
            continue;
        }
        EXPECT_EQ(r.err.rfind("tavrelo-cli: warning: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.doubt), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;

        // --strict goes right after "snippet", before the entry. The same doubt then becomes a
        // refusal: status 2, no snippet, and a message that drops "warning" and ends with the
        // reason.
        args.insert(args.begin() + 1, "--strict");
        const Outcome strict = run_cli(args);
        EXPECT_EQ(strict.status, 2);
        EXPECT_EQ(strict.out, "");
        EXPECT_EQ(strict.err.rfind("tavrelo-cli: ", 0), 0u) << strict.err;
        EXPECT_TRUE(strict.err.ends_with(" (refused by --strict)\n")) << strict.err;
        EXPECT_NE(strict.err.find(c.doubt), std::string::npos) << strict.err;
        EXPECT_EQ(strict.err.find("warning"), std::string::npos) << strict.err;
    }
    EXPECT_NE(run_cli({"show", "--strict", "GPIO:2"}).err.find("--strict is an option of snippet or explain, not of show"),
              std::string::npos);
}

// An argument of any length gets a short message at once: suggestions are
// not sought for words longer than any name, and quotes stop after 64
// characters.
TEST(Cli, HugeArgumentsGetShortMessagesQuickly) {
    // 131000 bytes is far longer than any name, so no suggestion search may run over it. Each
    // command, including a huge unknown command word, must fail within two seconds. Its stderr
    // must stay under 300 bytes and quote the first 64 characters followed by a byte count.
    const std::string huge(131000, 'x');
    const std::vector<std::vector<std::string>> cases = {
        {"show", huge}, {"snippet", "GPIO_Init", huge}, {"snippet", "GPIO_Init", "GPIO_Pin=" + huge},
        {"snippet", "GPIO_Init", huge + "=1"}, {huge}, {"search", huge},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.size());
        const auto start = std::chrono::steady_clock::now();
        const Outcome r = run_cli(args);
        // steady_clock is monotonic, so a change of the wall clock during the run cannot distort
        // the measure.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_NE(r.status, 0);
        EXPECT_LT(r.err.size(), 300u) << r.err.substr(0, 300);
        EXPECT_NE(r.err.find("'" + std::string(64, 'x') + "'... ("), std::string::npos) << r.err.substr(0, 300);
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
    }
    // 64 characters are quoted whole, whatever their bytes; a 65th is not,
    // and no character is cut.
    const std::string chinese64 = [] { std::string s; for (int i = 0; i < 64; ++i) s += "时"; return s; }();
    // Quoting counts characters, not bytes. 64 copies of 时, three bytes each, are 192 bytes and
    // are quoted whole. One more character cuts the quote to those 64 and gives the total, 193
    // bytes.
    EXPECT_EQ(cli::quoted(chinese64), "'" + chinese64 + "'");
    EXPECT_EQ(cli::quoted(chinese64 + "x"), "'" + chinese64 + "'... (193 bytes)");
    // 63 'a' and two newlines are 65 characters and 65 bytes. The first newline is the 64th
    // character and shows escaped as \n; the second is left out.
    EXPECT_EQ(cli::quoted(std::string(63, 'a') + "\n\n"), "'" + std::string(63, 'a') + "\\n'... (65 bytes)");
    // A near name of a usual length still gets its suggestion.
    EXPECT_NE(run_cli({"show", "GPIO_Inti"}).err.find("did you mean GPIO_Init?"), std::string::npos);
}

// Entries that are not there: the nearest names, or the valid range.
// Bare tokens of one combinable box add up; a script repeating them must not
// meet time growing with the square of their number (12,000 took a minute).
// Four times the tokens may take a little over four times as long (sixteen,
// were it quadratic), or a second in all.
TEST(Cli, ManyBareTokensAddUpQuickly) {
    const auto timed = [](int count) {
        std::vector<std::string> args{"snippet", "GPIO_Init"};
        // Tokens cycle GPIO_PIN_7, 6, 5 (7 - i % 3), so for any count of three or more the pin
        // value is the same three pins and only the time differs.
        for (int i = 0; i < count; ++i) args.push_back("GPIO_PIN_" + std::to_string(7 - i % 3));
        const auto start = std::chrono::steady_clock::now();
        const Outcome r = run_cli(args);
        EXPECT_EQ(r.out, "GPIO_Init(GPIOA, GPIO_PIN_5 | GPIO_PIN_6 | GPIO_PIN_7, GPIO_MODE_IN_FL_NO_IT);\r\n");
        return std::chrono::steady_clock::now() - start;
    };
    // 12000 is four times 3000.
    const auto few = timed(3000), many = timed(12000);
    // Linear growth takes about 4 times as long and quadratic 16 times, so 8 leaves room for
    // noise. When 8 times the short run is under a second, the one-second bound applies, so jitter
    // on tiny durations cannot fail the test.
    EXPECT_LT(many, std::max<std::chrono::steady_clock::duration>(8 * few, std::chrono::seconds(1)));
}

TEST(Cli, UnknownEntriesGetAHint) {
    struct Case {
        const char* reference;
        const char* message;
    };
    // An out-of-range, zero or non-numeric position gives the module's range, 1 to 10. A near
    // module or function name is suggested. A bare module name points to its entries. A function
    // found only in library 2.3 asks for --library=2.3.
    const Case cases[] = {
        {"GPIO:99", "no entry 'GPIO:99': GPIO has entries 1 to 10"},
        {"gpio:0", "no entry 'gpio:0': GPIO has entries 1 to 10"},
        {"GPIO:x", "GPIO has entries 1 to 10"},
        {"GPOI:2", "unknown module 'GPOI' in 'GPOI:2'; did you mean GPIO?"},
        {"NOPE:1", "unknown module 'NOPE' in 'NOPE:1'"},
        {"gpio_inti", "unknown entry 'gpio_inti'; did you mean GPIO_Init?"},
        {"GPIO_DeInt", "did you mean GPIO_DeInit?"},
        {"GPIO", "'GPIO' is a module; its entries are GPIO:1 to GPIO:10"},
        {"frobnicate", "unknown entry 'frobnicate' (use MODULE:N, for example CLK:10, or a function name)"},
        {"I2C_GetLastEvent", "'I2C_GetLastEvent' is an entry of library 2.3 only; add --library=2.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const Outcome r = run_cli({"show", c.reference});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// --version, --help for each command, "--" and the options of each command.
// Search prints list's lines, best first; status 1 and an empty stdout when
// nothing matches, 2 for a usage error.
TEST(Cli, SearchFindsEntriesBestFirst) {
    struct Case {
        std::vector<std::string> args;
        int status;
        // out is compared whole, or as a prefix when prefix is set. err is part of stderr and is
        // checked only when the status is not 0; the defaults let most cases leave both out.
        std::string out;       // whole, or the start of it when `prefix`
        bool prefix = false;
        std::string err = "";  // a part of the one line on stderr
    };
    // Search ignores case and trims surrounding blanks. A token of an item list or a Chinese label
    // also finds its entry. After "--", "--help" is text to search for. Several words are joined
    // with one space, so "" and " " make the blank text '  ', a usage error. --why prints under
    // each entry what matched, with brackets around the matching letters.
    const std::vector<Case> cases = {
        {{"search", "timebase"}, 0,
         "TIM1:2  初始化TIM1时基单元  TIM1_TimeBaseInit\n"
         "TIM2:2  初始化TIM2时基单元  TIM2_TimeBaseInit\n"
         "TIM3:2  初始化TIM3时基单元  TIM3_TimeBaseInit\n"
         "TIM4:2  初始化TIM4时基单元  TIM4_TimeBaseInit\n"
         "TIM5:2  初始化TIM5时基单元  TIM5_TimeBaseInit\n"
         "TIM6:2  初始化TIM6时基单元  TIM6_TimeBaseInit\n",
         true},
        // The exact name first, then the names that start with it.
        {{"search", "gpio_init"}, 0, "GPIO:2  初始化端口位  GPIO_Init\n", true},
        {{"search", "  TIM4_TIME "}, 0, "TIM4:2  初始化TIM4时基单元  TIM4_TimeBaseInit\n"},
        {{"search", "GPIO_MODE_OUT_PP_LOW_FAST"}, 0, "GPIO:2  初始化端口位  GPIO_Init\n"},
        {{"search", "初始化端口位"}, 0, "GPIO:2  初始化端口位  GPIO_Init\n"},
        {{"--library=2.3", "search", "I2C_CheckEvent"}, 0, "I2C:12  检测指定事件状态  I2C_CheckEvent\n"},
        {{"search", "--", "--help"}, 1, "", false, "no entry matches '--help'"},
        {{"search", "nosuchthing"}, 1, "", false, "no entry matches 'nosuchthing'"},
        {{"search", "a\nb"}, 1, "", false, "no entry matches 'a\\nb'"},
        {{"search", "\xff"}, 1, "", false, "no entry matches '\\xFF'"},
        {{"search"}, 2, "", false, "search needs a text to search for"},
        {{"search", " "}, 2, "", false, "search needs a text, not ' '; try 'tavrelo-cli search --help'"},
        // several arguments are the words of one text, in any order
        {{"search", "init", "gpio"}, 0, "GPIO:2  初始化端口位  GPIO_Init\n", true},
        {{"search", "tim4", "", "timebase"}, 0, "TIM4:2  初始化TIM4时基单元  TIM4_TimeBaseInit\n", true},
        {{"search", "", " "}, 2, "", false, "search needs a text, not '  '"},
        // --why: each entry line as ever, what matched under it
        {{"search", "--why", "tim4tbi"}, 0,
         "TIM4:2  初始化TIM4时基单元  TIM4_TimeBaseInit\n    函数名 [TIM4]_[T]ime[B]ase[I]nit\n", true},
        {{"search", "推挽", "--why"}, 0, "GPIO:2  初始化端口位  GPIO_Init\n    选项 高速[推挽]输出低电平\n", true},
        {{"search", "--why", "I2C_EVENT_MASTER_MODE_SELECT"}, 0,
         "I2C:12  检测指定事件状态  I2C_CheckEvent\n    V2.3 写作 I2C_EVENT_MASTER_MODE_SELECT\n", true},
        {{"search", "--why", "nosuchthing"}, 1, "", false, "no entry matches 'nosuchthing'"},
        {{"show", "--why", "GPIO:2"}, 2, "", false, "--why is an option of search, not of show"},
        {{"search", "--lf", "gpio"}, 2, "", false, "--lf is an option of snippet, not of search"},
        {{"search", "--help"}, 0, "Usage: tavrelo-cli search [--why] TEXT...\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.prefix) EXPECT_TRUE(r.out.starts_with(c.out)) << r.out;
        else EXPECT_EQ(r.out, c.out);
        // Success writes nothing to stderr; any failure writes one line holding err.
        if (c.status == 0) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        }
    }
    // Each line is a line of list, in the same edition.
    for (const char* library : {"classic", "2.3"}) {
        // For each edition, every line that search prints must be a whole line of list, found with
        // newlines on both sides. list's first line is About, so each entry line has a newline
        // before it.
        const std::string edition = std::string("--library=") + library;
        const std::string tree = run_cli({edition, "list"}).out;
        const Outcome r = run_cli({edition, "search", "init"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::istringstream lines(r.out);
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_NE(tree.find("\n" + line + "\n"), std::string::npos) << library << ": " << line;
        // More than 20 lines, so a near-empty result cannot pass.
        EXPECT_GT(count, 20u);
        // --why adds one indented line under each, and changes no entry line.
        const Outcome why = run_cli({edition, "search", "--why", "init"});
        std::istringstream why_lines(why.out);
        std::string plain;
        std::size_t explained = 0;
        // Lines indented by four spaces are --why's explanations. The rest must equal the plain
        // search output, with exactly one explanation per entry line.
        for (std::string line; std::getline(why_lines, line);)
            if (line.starts_with("    ")) ++explained;
            else plain += line + "\n";
        EXPECT_EQ(plain, r.out);
        EXPECT_EQ(explained, count);
    }
}

// With a chip chosen, a token its panel's list has but the chip lacks is
// named as lacking there: a near token of another peripheral would be a
// wrong guess, and "no such item" untrue.
TEST(Cli, TokensTheChipLacksAreSaidSo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The message names the peripheral the chip lacks when the token's name holds one, and
    // otherwise the token itself. Under library 2.3 with no device, a near miss still gets its
    // suggestion.
    const Case cases[] = {
        {{"--device=STM8S003", "snippet", "ITC_SetSoftwarePriority", "ITC_IRQ_CAN_RX"},
         "'ITC_IRQ_CAN_RX' is not on this chip: STM8S003 has no CAN"},
        {{"--device=stm8s003", "snippet", "ITC_SetSoftwarePriority", "IrqNum=itc_irq_can_rx"},
         "'itc_irq_can_rx' is not on this chip: STM8S003 has no CAN"},
        {{"--device=STM8S003", "snippet", "ITC_SetSoftwarePriority", "ITC_IRQ_TIM5_OVFTRI"},
         "'ITC_IRQ_TIM5_OVFTRI' is not on this chip: STM8S003 has no TIM5"},
        // No lacking peripheral in the token's name: the token is named.
        {{"--device=STM8S003", "snippet", "ITC_SetSoftwarePriority", "ITC_IRQ_PORTF"},
         "'ITC_IRQ_PORTF' is not on this chip: STM8S003 has no ITC_IRQ_PORTF"},
        // Every chip: a slip still gets its suggestion.
        {{"--library=2.3", "snippet", "ITC_SetSoftwarePriority", "ITC_IRQ_CAN_RXX"}, "did you mean ITC_IRQ_CAN_RX?"},
    };
    for (const Case& c : cases) {
        // args[3] is the token or setting under test.
        SCOPED_TRACE(c.args[3]);
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // No case may be offered ITC_IRQ_UART1_RX, a near token of another peripheral.
        EXPECT_EQ(r.err.find("did you mean ITC_IRQ_UART1_RX"), std::string::npos) << r.err;
    }
}

// Output that cannot be written is said so, as a full disk makes it: the
// command's work is lost, so it is no success.
TEST(Cli, WriteErrorsAreReported) {
    // A stream buffer that refuses every write: overflow returns eof and xsputn writes nothing, so
    // any output sets badbit on the ostream.
    struct Refusing : std::streambuf {
        int_type overflow(int_type) override { return traits_type::eof(); }
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    };
    const std::vector<std::vector<std::string>> commands = {
        {"snippet", "GPIO_Init"}, {"list"}, {"export"}, {"export", "--format=vscode"},
        {"show", "GPIO:2"}, {"search", "init"}, {"--help"}, {"--version"},
    };
    // Each command, help and version included, must return write_error_status and one line on
    // stderr, which is a separate working stream.
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        Refusing refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(run(args, out, err), write_error_status);
        EXPECT_TRUE(err.str().starts_with("tavrelo-cli: write error")) << err.str();
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
    }
}

TEST(Cli, FollowsGnuConventions) {
    // --version writes one line: the program name and a version starting with 1.
    const Outcome version = run_cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tavrelo-cli 1.")) << version.out;
    EXPECT_EQ(version.out.find('\n'), version.out.size() - 1);

    // Help can be asked for with --help, -h or help, before or after a command, even with an entry
    // after it. Each prints usage to stdout with status 0 and nothing on stderr.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"help"}, {"list", "--help"}, {"search", "-h"}, {"show", "--help"}, {"snippet", "--help"},
             {"snippet", "-h", "GPIO:2"}, {"export", "--help"}, {"help", "snippet"}, {"--help", "show"}}) {
        const Outcome r = run_cli(args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_TRUE(r.out.starts_with("Usage: tavrelo-cli ")) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // help COMMAND equals COMMAND --help. The snippet help names the NAME=VALUE form and differs
    // from the general help.
    EXPECT_EQ(run_cli({"help", "snippet"}).out, run_cli({"snippet", "--help"}).out);
    EXPECT_NE(run_cli({"snippet", "--help"}).out.find("NAME=VALUE"), std::string::npos);
    EXPECT_NE(run_cli({"--help"}).out, run_cli({"snippet", "--help"}).out);

    // "--" ends the options: what follows is an entry or a setting.
    EXPECT_NE(run_cli({"show", "--", "--help"}).err.find("unknown entry '--help'"), std::string::npos);
    // After "--", CLK_HSECmd and ENABLE are taken as entry and setting as usual.
    EXPECT_EQ(run_cli({"snippet", "--", "CLK_HSECmd", "ENABLE"}).out, "CLK_HSECmd(ENABLE);\r\n");
    // Options may stand anywhere before "--".
    EXPECT_EQ(run_cli({"snippet", "CLK:10", "--lf"}).out,
              "ErrorStatus clk_return_status;\n"
              "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_MANUAL, CLK_SOURCE_HSI, ENABLE, "
              "CLK_CURRENTCLOCKSTATE_ENABLE);\n"
              "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\n"
              "{};\n");
    // --lf may stand before the command, and --gbk leaves this all-ASCII snippet unchanged.
    EXPECT_EQ(run_cli({"--lf", "snippet", "--gbk", "CLK:8"}).out, "CLK_SlowActiveHaltWakeUpCmd(DISABLE);\n");

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // An unknown option points to the help of its command, or to the general help when there is
    // none. Options are checked before the command word, so even after the unknown command
    // frob\nnicate the message is about --fast. An option of another command names that command. A
    // flag with a value, an unknown format, a format without a value and an unknown edition are
    // refused.
    const Case cases[] = {
        {{"snippet", "--fast", "CLK:1"}, "unknown option '--fast'; try 'tavrelo-cli snippet --help'"},
        {{"--fast"}, "unknown option '--fast'; try 'tavrelo-cli --help'"},
        {{"frob\nnicate", "--fast"}, "unknown option '--fast'; try 'tavrelo-cli --help'"},
        {{"show", "--gbk", "CLK:1"}, "--gbk is an option of snippet, not of show; try 'tavrelo-cli show --help'"},
        {{"snippet", "--layout", "CLK:1"}, "--layout is an option of show, not of snippet"},
        {{"list", "--format=json"}, "--format is an option of export, not of list"},
        {{"snippet", "--gbk=yes", "CLK:1"}, "--gbk takes no value: '--gbk=yes'"},
        {{"export", "--format=xml"}, "unknown export format 'xml' (json or vscode); try 'tavrelo-cli export --help'"},
        {{"export", "--format"}, "--format needs a value; try 'tavrelo-cli export --help'"},
        {{"--library=3", "list"}, "unknown library edition '3' (classic or 2.3)"},
        {{"help", "frob"}, "no command 'frob'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    // --format json given as two words equals the default format, and classic is the default
    // library.
    EXPECT_EQ(run_cli({"export", "--format", "json"}).out, run_cli({"export"}).out);
    EXPECT_EQ(run_cli({"export", "--library=classic"}).out, run_cli({"export"}).out);
    // An entry whose function V2.3 lacks writes nothing in V2.3, and says so
    // as its panel does; in the classic edition it writes as ever.
    for (const auto& [entry, reference] : std::vector<std::pair<std::string, std::string>>{
             {"CLK_CANConfig", "CLK:16"}, {"clk:16", "CLK:16"}, {"CAN_SelectClock", ""}, {"AWU_ReInitCounter", ""}}) {
        // Each pair holds an entry reference and the reference the message should start with,
        // empty where only the ending is checked. Under 2.3 these entries are refused with status
        // 2, and --lf after the entry changes nothing. The classic edition writes them, ending in
        // ");\r\n".
        SCOPED_TRACE(entry);
        const Outcome absent = run_cli({"--library=2.3", "snippet", entry});
        EXPECT_EQ(absent.status, 2);
        EXPECT_EQ(absent.out, "");
        EXPECT_TRUE(absent.err.ends_with(": V2.3 库中无此函数 (use --library=classic)\n")) << absent.err;
        EXPECT_EQ(absent.err.find('\n'), absent.err.size() - 1);
        if (!reference.empty())
            EXPECT_EQ(absent.err, "tavrelo-cli: " + reference + " CLK_CANConfig: V2.3 库中无此函数 (use --library=classic)\n");
        EXPECT_EQ(run_cli({"--library=2.3", "snippet", entry, "--lf"}).status, 2);
        const Outcome classic = run_cli({"snippet", entry});
        EXPECT_EQ(classic.status, 0) << classic.err;
        EXPECT_TRUE(classic.out.ends_with(");\r\n")) << classic.out;
    }
    // The 2.3 export names its library, and the twentieth CLK entry's prototype uses uint32_t.
    const auto v23 = nlohmann::json::parse(run_cli({"export", "--library=2.3"}).out);
    EXPECT_EQ(v23["library"], "2.3");
    EXPECT_EQ(v23["modules"][0]["entries"][19]["prototype"], "uint32_t CLK_GetClockFreq(void);");
}

// Each device offers the V2.3 tree without what its facts say it lacks:
// `list` drops those modules and entries, every list of the export drops
// those tokens (the rest keep their order), and the VS Code export follows.
TEST(Cli, DevicesOfferWhatTheirFactsAllow) {
#ifndef TAVRELO_DEVICES_JSON
    // Without TAVRELO_DEVICES_JSON defined at build time there are no facts to compare with, so
    // the test is skipped rather than failed.
    GTEST_SKIP() << "no devices.json beside the repository";
#else
    std::ifstream file(TAVRELO_DEVICES_JSON);
    // The facts hold a devices object of 13 chips, each with the sets modules, entries_absent and
    // tokens_absent.
    const auto facts = nlohmann::json::parse(file).at("devices");
    ASSERT_EQ(facts.size(), 13u);
    // The full 2.3 list and export, from which each device's output is cut.
    const std::string v23_list = run_cli({"--library=2.3", "list"}).out;
    const auto v23 = nlohmann::json::parse(run_cli({"export", "--library=2.3"}).out);
    // Pointers into v23, which outlives the loop unchanged. The keys are MODULE:position, with the
    // number written by dump().
    std::map<std::string, const nlohmann::json*> v23_entries;  // "GPIO:2" -> entry
    for (const auto& module : v23["modules"])
        for (const auto& entry : module["entries"])
            v23_entries[entry["module"].get<std::string>() + ":" + entry["position"].dump()] = &entry;
    for (const auto& [name, device] : facts.items()) {
        SCOPED_TRACE(name);
        const auto set_of = [&](const char* key) { return device.at(key).get<std::set<std::string>>(); };
        const auto modules = set_of("modules"), entries_absent = set_of("entries_absent"),
                   tokens_absent = set_of("tokens_absent");
        std::string expected;
        std::istringstream lines(v23_list);
        // Rebuilds what list should print for the device. The About line is always kept. A module
        // line, whose first word has no ':', is kept when the device has the module. An entry line
        // is kept when its module is present and the entry is not absent.
        for (std::string line; std::getline(lines, line);) {
            const std::string first = line.substr(0, line.find(' '));
            const auto colon = first.find(':');
            if (first == "About" || (colon == std::string::npos ? modules.contains(first)
                                                                 : modules.contains(first.substr(0, colon)) &&
                                                                       !entries_absent.contains(first)))
                expected += line + "\n";
        }
        // The device is given in lowercase, so this also checks that --device ignores case.
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const Outcome list = run_cli({"--device=" + lower, "list"});
        ASSERT_EQ(list.status, 0) << list.err;
        EXPECT_EQ(list.out, expected);

        // The export under the device is marked with its name and library 2.3.
        const auto json = nlohmann::json::parse(run_cli({"export", "--device=" + name}).out);
        EXPECT_EQ(json["device"], name);
        EXPECT_EQ(json["library"], "2.3");
        std::size_t boxes = 0;
        for (const auto& module : json["modules"])
            for (const auto& entry : module["entries"]) {
                const std::string reference = entry["module"].get<std::string>() + ":" + entry["position"].dump();
                ASSERT_TRUE(v23_entries.contains(reference)) << reference;
                const auto& whole = *v23_entries[reference];
                // Group and control indices are taken to match between the device export and the
                // full one. Each choice box must hold the full box's items minus the absent
                // tokens, in the same order. item[1] is the token, as in ["TIMER1",
                // "CLK_PERIPHERAL_TIMER1"].
                for (std::size_t g = 0; g < entry["groups"].size(); ++g)
                    for (std::size_t c = 0; c < entry["groups"][g]["controls"].size(); ++c) {
                        const auto& control = entry["groups"][g]["controls"][c];
                        if (control["kind"] != "choice") continue;
                        nlohmann::json offered = nlohmann::json::array();
                        for (const auto& item : whole["groups"][g]["controls"][c]["items"])
                            if (!tokens_absent.contains(item[1].get<std::string>())) offered.push_back(item);
                        EXPECT_EQ(control["items"], offered) << reference << " " << control["id"];
                        ++boxes;
                    }
            }
        // More than 100 boxes are compared per device, so the check cannot pass by finding none.
        EXPECT_GT(boxes, 100u);
    }
    // The editor export for the chip keeps GPIO_Init and has nothing of CAN, UART3, ADC2 or the
    // token ITC_IRQ_PORTF.
    const std::string vscode = run_cli({"export", "--format=vscode", "--device=STM8S003"}).out;
    EXPECT_NE(vscode.find("\"GPIO:2 GPIO_Init\""), std::string::npos);
    for (const char* lacking : {"\"CAN:1 CAN_DeInit\"", "UART3_", "ITC_IRQ_PORTF", "ADC2_"})
        EXPECT_EQ(vscode.find(lacking), std::string::npos) << lacking;
#endif
}

// The device option: any case, its edition with it, what it lacks refused.
TEST(Cli, DeviceOptionNamesAChip) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* part;  // of stdout for 0, of the one stderr line otherwise
    };
    // Device names ignore case, and show adds a chip line under the header. --device=all keeps
    // every entry. An entry the chip lacks is refused. Search then ends with status 1, naming the
    // missing peripheral when the text fits one of its entries. A device implies library 2.3, so
    // classic conflicts. A bare "--device" takes the next word, here "list", as its value.
    const Case cases[] = {
        {{"--device=stm8s003", "snippet", "GPIO_Init"}, 0, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);"},
        {{"--device=STM8S003", "show", "I2C_CheckEvent"}, 0, "I2C:12  检测指定事件状态  I2C_CheckEvent\n芯片：STM8S003\n"},
        {{"--device=all", "show", "CAN_DeInit"}, 0, "CAN:1"},
        {{"--device=STM8S003", "snippet", "CAN_DeInit"}, 2,
         "CAN:1 CAN_DeInit is not on device STM8S003 (use --device=all for every device)"},
        {{"--device=STM8S003", "show", "CAN:1"}, 2, "CAN:1 CAN_DeInit is not on device STM8S003"},
        {{"--device=STM8S208", "search", "can_deinit"}, 0, "CAN:1  "},
        {{"--device=STM8S003", "search", "can_deinit"}, 1, "no entry matches 'can_deinit'"},
        // What the chip lacks that other chips have; nothing more for a text no chip has.
        {{"--device=STM8S003", "search", "can_deinit"}, 1, "no entry matches 'can_deinit': STM8S003 has no CAN\n"},
        {{"--device=STM8S003", "search", "uart2", "中断"}, 1, "no entry matches 'uart2 中断': STM8S003 has no UART2\n"},
        {{"--device=STM8S003", "search", "xyzzy"}, 1, "no entry matches 'xyzzy'\n"},
        {{"--device=STM8S003", "--library=classic", "list"}, 2, "--device=STM8S003 writes for library 2.3, not classic"},
        {{"--device=STM8S003", "--library=2.3", "list"}, 0, "GPIO  "},
        {{"--device=STM8S00", "list"}, 2, "unknown device 'STM8S00'; did you mean"},
        {{"--device=z80", "list"}, 2, "unknown device 'z80' (a library device macro such as STM8S003, or all)"},
        {{"--device", "list"}, 2, "unknown device 'list'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.status == 0) {
            EXPECT_NE(r.out.find(c.part), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(c.part), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
        }
    }
    // Without a device, nothing changes: no "device" in the export.
    EXPECT_EQ(run_cli({"--device=all", "export"}).out, run_cli({"export"}).out);
    EXPECT_EQ(nlohmann::json::parse(run_cli({"export"}).out).count("device"), 0u);
}

// A VS Code snippet body line as the editor inserts it when every placeholder
// keeps its default (the first choice, the placeholder's text); mirrors ($N)
// repeat their placeholder. Follows the editor's snippet grammar: a backslash
// escapes '$', '}' and itself, and inside a choice ',', '|' and itself.
class SnippetReader {
public:
    // Reads one body line from position 0. defaults_ carries across calls, so a mirror on a later
    // line repeats a placeholder from an earlier one.
    std::string line(std::string_view text) {
        std::size_t i = 0;
        std::string out = any(text, i, false);
        if (i != text.size()) fail("stray '}'");
        return out;
    }
    // Each choice's options in the order met, over every line this reader has read.
    std::vector<std::vector<std::string>> choices;
    // Only the first failure is kept. Parsing goes on after it, so failures that follow from the
    // first do not replace it.
    std::string error;

private:
    void fail(const std::string& why) {
        if (error.empty()) error = why;
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    // Reads decimal digits at i. With none there, it records a failure and returns 0, leaving i
    // where it was.
    int number(std::string_view text, std::size_t& i) {
        int n = 0;
        if (i >= text.size() || !digit(text[i])) fail("no tab stop number");
        while (i < text.size() && digit(text[i])) n = n * 10 + (text[i++] - '0');
        return n;
    }
    // A mirror must come after its placeholder. If it does not, the failure is recorded, and
    // operator[] inserts and returns an empty default.
    std::string mirror(int n) {
        if (!defaults_.contains(n)) fail("$" + std::to_string(n) + " before its placeholder");
        return defaults_[n];
    }
    // Recursive over nested placeholders. With in_placeholder set, an unescaped '}' ends the text
    // and is left at i for the caller to check and consume. At top level '}' is plain text.
    std::string any(std::string_view text, std::size_t& i, bool in_placeholder) {
        std::string out;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\\') {
                // Outside a choice only '$', '}' and '\' are escaped. Before any other character
                // the backslash is kept, so "\d" stays "\d".
                if (i + 1 < text.size() && (text[i + 1] == '$' || text[i + 1] == '}' || text[i + 1] == '\\')) ++i;
                out += text[i++];
            } else if (c == '}' && in_placeholder) {
                return out;
            } else if (c == '$' && i + 1 < text.size() && digit(text[i + 1])) {
                ++i;
                out += mirror(number(text, i));
            } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '{') {
                i += 2;
                const int n = number(text, i);
                // When the text ends right after ${N, the failure is recorded and what was read is
                // returned. i is then at the end, so every caller's loop stops.
                if (i >= text.size()) return fail("cut short"), out;
                if (text[i] == '}') {
                    ++i;
                    out += mirror(n);
                } else if (text[i] == ':') {
                    ++i;
                    // The default text may itself hold placeholders and mirrors, which any reads
                    // and expands.
                    const std::string value = any(text, i, true);
                    if (i >= text.size() || text[i] != '}') fail("placeholder without '}'");
                    ++i;
                    // A second placeholder with the same number is recorded as a failure, and its
                    // value still replaces the first.
                    if (defaults_.contains(n)) fail("two placeholders " + std::to_string(n));
                    out += defaults_[n] = value;
                } else if (text[i] == '|') {
                    ++i;
                    // Starts with one empty option, and each unescaped ',' opens the next. So
                    // "a,,b" gives an empty middle option, which the export test rejects.
                    std::vector<std::string> options(1);
                    while (true) {
                        if (i >= text.size()) return fail("choice without '|}'"), out;
                        const char d = text[i];
                        // Inside a choice the escapes are ',', '|' and '\'; '$' and '}' are plain
                        // there.
                        if (d == '\\' && i + 1 < text.size() &&
                            (text[i + 1] == ',' || text[i + 1] == '|' || text[i + 1] == '\\')) {
                            options.back() += text[i + 1];
                            i += 2;
                        } else if (d == ',') {
                            options.emplace_back();
                            ++i;
                        } else if (d == '|' && i + 1 < text.size() && text[i + 1] == '}') {
                            i += 2;
                            break;
                        } else {
                            options.back() += d;
                            ++i;
                        }
                    }
                    choices.push_back(options);
                    if (defaults_.contains(n)) fail("two placeholders " + std::to_string(n));
                    // The first option is the default, so it is what the line shows and what later
                    // mirrors repeat.
                    out += defaults_[n] = options.front();
                } else {
                    // An unknown form is recorded, and the character after the number is then read
                    // as plain text.
                    fail("unknown placeholder form");
                }
            } else {
                out += text[i++];
            }
        }
        return out;
    }
    std::map<int, std::string> defaults_;
};

TEST(Cli, VsCodeEscapesWhatTheSnippetGrammarNeeds) {
    // text holds every character the grammar treats as special outside a choice. Its "$1" and
    // "${2}" would be read as mirrors if left unescaped. option holds the characters special
    // inside a choice, plus '$' and '}'.
    const std::string text = "a$1 ${2} b}c\\d,e|f";
    const std::string option = "x,y|z\\ $}";
    SnippetReader reader;
    // The escaped text followed by a choice of the escaped option and "w" must read back as text
    // then option, since the first option is the default.
    EXPECT_EQ(reader.line(escaped_text(text) + "${1|" + escaped_choice(option) + ",w|}"), text + option);
    EXPECT_EQ(reader.error, "");
    EXPECT_EQ(reader.choices, (std::vector<std::vector<std::string>>{{option, "w"}}));
}

// Every entry's snippet with each placeholder at its default is the entry's
// default snippet, in both library editions, with and without casts; the
// file is JSON of the snippet schema.
TEST(Cli, VsCodeSnippetsGiveTheDefaultSnippets) {
    for (const char* library : {"classic", "2.3"})
        for (const bool casts : {false, true}) {
            // The expected text comes from build_snippet over a panel in its starting state, with
            // the same edition and casts the command is given.
            Settings settings;
            settings.edition = *edition_named(library);
            settings.casts = casts;
            SCOPED_TRACE(std::string(library) + (casts ? " with casts" : ""));
            std::vector<std::string> args{"export", "--format=vscode", std::string("--library=") + library};
            if (casts) args.push_back("--casts");
            const Outcome r = run_cli(args);
            ASSERT_EQ(r.status, 0) << r.err;
            const auto json = nlohmann::json::parse(r.out);
            ASSERT_TRUE(json.is_object());
            int written = 0, choices = 0;
            for (const Module* module : catalogue().modules)
                for (const Entry& entry : entries(*module, settings.edition)) {
                    const std::string expected = build_snippet(entry, PanelState(entry, settings.edition), settings);
                    const std::string key = std::string(module->name) + ":" + std::to_string(entry.position()) + " " +
                                            std::string(entry.function());
                    // An empty default snippet means the entry writes nothing, and such an entry
                    // must have no key.
                    if (expected.empty()) {
                        EXPECT_FALSE(json.contains(key)) << key;
                        continue;
                    }
                    // Body lines are joined back with CR LF after each, so the round trip holds
                    // only when every '\n' of the expected text follows a '\r'. Counting "\r\n",
                    // moving 2 past each, against all '\n' tells this apart from a failure of the
                    // export.
                    std::ptrdiff_t line_ends = 0;
                    for (auto at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at + 2))
                        ++line_ends;
                    if (line_ends != std::count(expected.begin(), expected.end(), '\n')) {
                        ADD_FAILURE() << key << ": the default snippet itself breaks its CR LF line ends: " << expected;
                        continue;
                    }
                    ASSERT_TRUE(json.contains(key)) << key;
                    const auto& snippet = json[key];
                    EXPECT_EQ(snippet["prefix"], entry.function());
                    EXPECT_EQ(snippet["description"], entry.label());
                    ASSERT_TRUE(snippet["body"].is_array()) << key;
                    // One reader per snippet, so mirrors and the duplicate check span its lines
                    // but not other snippets.
                    SnippetReader reader;
                    std::string text;
                    for (const auto& line : snippet["body"]) {
                        ASSERT_TRUE(line.is_string()) << key;
                        text += reader.line(line.get<std::string>()) + "\r\n";
                    }
                    EXPECT_EQ(reader.error, "") << key;
                    EXPECT_EQ(text, expected) << key;
                    for (const auto& options : reader.choices) {
                        EXPECT_FALSE(options.empty()) << key;
                        for (const std::string& option : options) EXPECT_NE(option, "") << key;
                    }
                    choices += static_cast<int>(reader.choices.size());
                    ++written;
                }
            // The file has exactly one key per written entry, and the lower bounds keep a
            // near-empty export from passing.
            EXPECT_EQ(static_cast<int>(json.size()), written);
            EXPECT_GT(written, 400);
            EXPECT_GT(choices, 500);
        }
}

TEST(Cli, VsCodeSnippetsOfferThePanelsChoices) {
    const auto json = nlohmann::json::parse(run_cli({"export", "--format=vscode"}).out);
    // A radio pair becomes a choice of its two words, and a text field becomes a placeholder
    // holding its initial text. A choice box becomes a choice of its tokens. With --casts every
    // option carries the parameter's cast.
    EXPECT_EQ(json["CLK:2 CLK_HSECmd"]["body"], nlohmann::json::array({"CLK_HSECmd(${1|DISABLE,ENABLE|});"}));
    EXPECT_EQ(json["FLASH:5 FLASH_EraseByte"]["body"], nlohmann::json::array({"FLASH_EraseByte(${1:0x00000000});"}));
    const std::string gpio = json["GPIO:2 GPIO_Init"]["body"][0];
    EXPECT_TRUE(gpio.starts_with("GPIO_Init(${1|GPIOA,GPIOB,")) << gpio;
    EXPECT_NE(gpio.find(", ${3|GPIO_MODE_IN_FL_NO_IT,GPIO_MODE_IN_PU_NO_IT,"), std::string::npos) << gpio;
    const auto cast = nlohmann::json::parse(run_cli({"export", "--format=vscode", "--casts"}).out);
    EXPECT_NE(cast["GPIO:2 GPIO_Init"]["body"][0].get<std::string>().find(
                  ", ${2|(GPIO_Pin_TypeDef)GPIO_PIN_0,(GPIO_Pin_TypeDef)GPIO_PIN_1,"),
              std::string::npos);
}

TEST(Cli, ExportHasTheDocumentedShape) {
    const Outcome r = run_cli({"export"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["title"], "Tavrelo v1.0 By Korvane");
    EXPECT_EQ(json["library"], "classic");
    // The raw text is checked as well: keys in the order title, library, about, with a one-space
    // indent.
    EXPECT_TRUE(r.out.starts_with("{\n \"title\": \"Tavrelo v1.0 By Korvane\",\n \"library\": \"classic\",\n \"about\""))
        << r.out.substr(0, 120);
    EXPECT_EQ(json["about"], nlohmann::json({{"label", "关于Tavrelo"}, {"template", 128}}));
    ASSERT_EQ(json["modules"].size(), 24u);
    const auto& clk = json["modules"][0];
    EXPECT_EQ(clk["label"], "时钟管理");
    EXPECT_EQ(clk["module"], "CLK");
    ASSERT_EQ(clk["entries"].size(), 24u);
    // The whole second CLK entry. A radio pair exports its ids, its captions, the checked button
    // and the id under "on", here 1002, the ENABLE button. The snippet keeps its CR LF.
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
    // A choice box carries combinable, its parameter type, and its items as [text, token] pairs,
    // 14 for CLK_Peripheral.
    const auto& box = peripheral["groups"][0]["controls"][0];
    EXPECT_EQ(box["combinable"], false);
    EXPECT_EQ(box["type"], "CLK_Peripheral_TypeDef");
    const auto& items = box["items"];
    EXPECT_EQ(items.size(), 14u);
    EXPECT_EQ(items[5], nlohmann::json::array({"TIMER1", "CLK_PERIPHERAL_TIMER1"}));
    // no_params is true for the first entry, CLK:1, and entry 21 carries three notes.
    EXPECT_EQ(clk["entries"][0]["no_params"], true);
    EXPECT_EQ(clk["entries"][20]["notes"].size(), 3u);
}

// Every choice box says whether it takes several items and which parameter
// type it feeds, as the panel view tells; null where the prototype names none.
TEST(Cli, ExportNamesEachChoiceBoxsTypeAndWhetherItCombines) {
    // In both editions every choice box has a boolean combinable and a type that is a non-empty
    // string or null; other controls have no combinable key.
    for (const char* library : {"classic", "2.3"}) {
        SCOPED_TRACE(library);
        const auto json = nlohmann::json::parse(run_cli({"export", std::string("--library=") + library}).out);
        EXPECT_EQ(json["library"], library);
        std::map<std::string, nlohmann::json> boxes;  // "GPIO_Init 1005" -> the control
        std::size_t count = 0, combinable = 0, untyped = 0;
        for (const auto& module : json["modules"])
            for (const auto& entry : module["entries"])
                for (const auto& group : entry["groups"])
                    for (const auto& control : group["controls"]) {
                        if (control["kind"] != "choice") {
                            EXPECT_FALSE(control.contains("combinable"));
                            continue;
                        }
                        ++count;
                        ASSERT_TRUE(control["combinable"].is_boolean());
                        ASSERT_TRUE(control["type"].is_string() || control["type"].is_null());
                        if (control["type"].is_string()) EXPECT_NE(control["type"], "");
                        combinable += control["combinable"].get<bool>();
                        untyped += control["type"].is_null();
                        // Keyed by function and control id, for example "GPIO_Init 1005".
                        boxes[entry["function"].get<std::string>() + " " + control["id"].dump()] = control;
                    }
        // More than 400 boxes, more than 10 combinable and at least one typed, so the checks above
        // cannot pass on an empty export.
        EXPECT_GT(count, 400u);
        EXPECT_GT(combinable, 10u);
        EXPECT_LT(untyped, count);
        // GPIO_Init's port and mode boxes take one item, while its pin box combines.
        EXPECT_EQ(boxes["GPIO_Init 1004"]["type"], "GPIO_TypeDef*");
        EXPECT_EQ(boxes["GPIO_Init 1004"]["combinable"], false);
        EXPECT_EQ(boxes["GPIO_Init 1005"]["type"], "GPIO_Pin_TypeDef");
        EXPECT_EQ(boxes["GPIO_Init 1005"]["combinable"], true);
        EXPECT_EQ(boxes["GPIO_Init 1006"]["combinable"], false);
    }
}

}  // namespace
}  // namespace tavrelo::cli
