// tavrelo-cli read and explain: a call back to the snippet command's words,
// a file's calls explained, findings as warnings and exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/cli.h"
#include "cli_outcome.h"

namespace tavrelo::cli {
namespace {

// `tavrelo-cli snippet $(tavrelo-cli read CALL) MORE...`, split as a shell splits.
Outcome snippet_of_read(const std::string& call, std::vector<std::string> more = {}) {
    // Runs read on the call first and checks that it succeeded, so a failure of read itself shows
    // here with its stderr instead of as a puzzling refusal from snippet further on.
    const Outcome read = run_cli({"read", call});
    EXPECT_EQ(read.status, 0) << read.err;
    // --lf makes snippet end its lines with a bare LF, so the expected texts of the cases end in
    // "\n" rather than the CR LF that snippet writes by default.
    std::vector<std::string> args = {"snippet", "--lf"};
    std::istringstream words(read.out);
    // operator>> splits read's stdout at any whitespace, as an unquoted $(...) would. read joins
    // combined items with '|' and no spaces, as in 1005=GPIO_PIN_4|GPIO_PIN_5, so no setting is
    // torn apart.
    for (std::string word; words >> word;) args.push_back(word);
    // The caller's extra words follow read's settings, standing for what a user adds after the
    // substitution on the same command line.
    args.insert(args.end(), more.begin(), more.end());
    return run_cli(args);
}

TEST(CliRead, ACallBackToTheSnippetCommandsWords) {
    // The cast around the pins is dropped, and the pins come out as GPIO_PIN_4|GPIO_PIN_5 rather
    // than in the order typed. Each argument becomes one ID=VALUE word after the MODULE:N entry.
    EXPECT_EQ(run_cli({"read", "GPIO_Init(GPIOB, (GPIO_Pin_TypeDef)(GPIO_PIN_5 | GPIO_PIN_4), "
                               "GPIO_MODE_OUT_PP_LOW_FAST);"})
                  .out,
              "GPIO:2 1004=GPIOB 1005=GPIO_PIN_4|GPIO_PIN_5 1006=GPIO_MODE_OUT_PP_LOW_FAST\n");
    // What snippet writes from it is the call read, and a setting after it
    // changes one argument.
    const struct {
        // The call given to read, the extra words put after its settings, and the snippet expected
        // back.
        std::string call;
        std::vector<std::string> more;
        std::string written;
    } cases[] = {
        {"GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);", {},
         "GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);\n"},
        {"GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);", {"GPIO_Mode=GPIO_MODE_IN_PU_NO_IT"},
         "GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_IN_PU_NO_IT);\n"},
        {"GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);", {"GPIO_PIN_6", "GPIO_PIN_7"},
         "GPIO_Init(GPIOB, GPIO_PIN_6 | GPIO_PIN_7, GPIO_MODE_OUT_PP_LOW_FAST);\n"},
        {"CLK_PeripheralClockConfig(CLK_PERIPHERAL_TIMER4, DISABLE);", {"NewState=ENABLE"},
         "CLK_PeripheralClockConfig(CLK_PERIPHERAL_TIMER4, ENABLE);\n"},
        {"GPIO_WriteLow(LED_PORT, (GPIO_Pin_TypeDef)(1 << pin));", {"GPIOx=GPIOC"},
         "GPIO_WriteLow(GPIOC, (GPIO_Pin_TypeDef)(1<<pin));\n"},
        {"TIM4_TimeBaseInit(TIM4_PRESCALER_64, PERIOD - 1);", {"2=124"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_64, 124);\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // With no extra words the call comes back as read. Bare pin tokens replace the pin that
        // was read rather than being refused as a second setting. A typed expression comes back
        // without its spaces, (1<<pin), so it survives the word split.
        const Outcome written = snippet_of_read(c.call, c.more);
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, c.written);
    }
    // Two settings given by the user for one control are still refused.
    EXPECT_EQ(snippet_of_read("CLK_HSICmd(ENABLE);", {"NewState=DISABLE", "ENABLE"}).status, 2);
}

TEST(CliRead, WhatCannotBeReadIsSaid) {
    // The call arrives split over two arguments and is read as one. 128 is no token of the
    // prescaler's list, so no setting is written for it: stdout holds only 1005=124, the warning
    // names the nearest token, and the status stays 0.
    const Outcome wrong = run_cli({"read", "TIM4_TimeBaseInit(128,", "124);"});
    EXPECT_EQ(wrong.status, 0);
    EXPECT_EQ(wrong.out, "TIM4:2 1005=124\n");
    EXPECT_EQ(wrong.err, "tavrelo-cli: warning: 128 is not a value of parameter TIM4_Prescaler; did you mean "
                         "TIM4_PRESCALER_128?\n");
    // An unknown function leaves nothing to read, so this is an error: status 2, empty stdout, and
    // the nearest function name suggested.
    const Outcome none = run_cli({"read", "GPIO_Initt(GPIOB);"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "tavrelo-cli: no call of the library in 'GPIO_Initt(GPIOB);': the library has no function "
                        "GPIO_Initt; did you mean GPIO_Init?\n");
    // V2.3's spelling read for the classic library: read, and said.
    const Outcome v23 = run_cli({"read", "I2C_CheckEvent(I2C_EVENT_MASTER_MODE_SELECT)"});
    // A token spelled as library 2.3 spells it is read into the classic token
    // I2C_EVENT_MASTER_START_SENT, with a warning that the classic library lacks the spelling
    // given.
    EXPECT_EQ(v23.out, "I2C:12 1004=I2C_EVENT_MASTER_START_SENT\n");
    EXPECT_NE(v23.err.find("library classic has no I2C_EVENT_MASTER_MODE_SELECT"), std::string::npos) << v23.err;
}

TEST(CliRead, Json) {
    // Columns count from 1 over the call text. TIM4_TimeBaseInit is 17 characters and '(' is
    // column 18, so 128 starts at column 19. The JSON finding matches the warning, with its kind,
    // the suggested token and a Chinese message.
    const Outcome r = run_cli({"read", "--json", "--library=2.3", "TIM4_TimeBaseInit(128, 124)"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["entry"], "TIM4:2");
    EXPECT_EQ(json["function"], "TIM4_TimeBaseInit");
    EXPECT_EQ(json["settings"], nlohmann::json::array({"1005=124"}));
    ASSERT_EQ(json["findings"].size(), 1u);
    EXPECT_EQ(json["findings"][0]["kind"], "not_in_list");
    EXPECT_EQ(json["findings"][0]["column"], 19);
    EXPECT_EQ(json["findings"][0]["fix"], "TIM4_PRESCALER_128");
    EXPECT_EQ(json["findings"][0]["message_zh"], "128 不是参数 TIM4_Prescaler 的取值，应为 TIM4_PRESCALER_128");
}

// Writes two C files into the test temporary directory before each test and deletes them after.
// path_ has three known calls and one misspelled one; clean_ has one call and nothing to find.
class CliExplain : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(path_) << "#include \"stm8s.h\"\n"
                                "int main(void) {\n"
                                "  GPIO_Init(GPIOB, GPIO_PIN_5 | GPIO_PIN_4, /* LEDs */\n"
                                "            GPIO_MODE_OUT_PP_LOW_FAST);\n"
                                "  TIM4_TimeBaseInit(128, 124);\n"
                                "  CLK_HSICmd(ENABLE);\n"
                                "  GPIO_Initt(GPIOB);\n"
                                "}\n";
        std::ofstream(clean_) << "void f(void) { CLK_HSICmd(DISABLE); }\n";
    }
    void TearDown() override {
        std::remove(path_.c_str());
        std::remove(clean_.c_str());
    }
    std::string path_ = testing::TempDir() + "explain_main.c";
    std::string clean_ = testing::TempDir() + "explain_clean.c";
};

TEST_F(CliExplain, EachCallWithItsPlaceLabelMeaningsAndFindings) {
    const Outcome r = run_cli({"explain", path_});
    EXPECT_EQ(r.status, 0) << r.err;
    // Each call is reported at path:line:column of its function name, column 3 after the two-space
    // indent. The warning is at 5:21, because two spaces, 17 characters of name and '(' fill
    // columns 1 to 20. A pin value shows as written, then as sorted items; the comment inside the
    // call belongs to no argument.
    EXPECT_EQ(r.out, path_ + ":3:3: GPIO_Init  GPIO:2  初始化端口位\n"
                     "    GPIOx = GPIOB\n"
                     "    GPIO_Pin = GPIO_PIN_5 | GPIO_PIN_4  GPIO_PIN_4 | GPIO_PIN_5\n"
                     "    GPIO_Mode = GPIO_MODE_OUT_PP_LOW_FAST  高速推挽输出低电平\n" +
                         path_ + ":5:3: TIM4_TimeBaseInit  TIM4:2  初始化TIM4时基单元\n"
                                 "    TIM4_Prescaler = 128\n"
                                 "    TIM4_Period = 124\n" +
                         path_ +
                         ":5:21: warning: 128 is not a value of parameter TIM4_Prescaler; did you mean "
                         "TIM4_PRESCALER_128?\n" +
                         path_ + ":6:3: CLK_HSICmd  CLK:3  启用或关闭内部高速振荡器\n"
                                 "    NewState = ENABLE  启用\n" +
                         path_ + ":7:3: warning: the library has no function GPIO_Initt; did you mean GPIO_Init?\n");
    // --strict: status 1 when anything was found, 0 for a clean file.
    EXPECT_EQ(run_cli({"explain", "--strict", path_}).status, 1);
    // --strict gives status 1 for path_, which has two findings, and 0 for clean_, which has none.
    // A file that does not exist is a status 2 error.
    EXPECT_EQ(run_cli({"explain", "--strict", clean_}).status, 0);
    EXPECT_EQ(run_cli({"explain", path_ + ".missing"}).status, 2);
    EXPECT_EQ(run_cli({"show", "--json", "GPIO:2"}).status, 2);  // not an option of show
}

TEST_F(CliExplain, JsonAndStandardInput) {
    std::istringstream in("x = GPIO_ReadInputPin(GPIOA, GPIO_PIN_3);\n");
    // With no file named, explain reads std::cin. Its buffer is swapped for the string's and put
    // back before the ASSERT below, because an early return from the ASSERT would otherwise leave
    // std::cin reading a destroyed stream.
    std::streambuf* was = std::cin.rdbuf(in.rdbuf());
    const Outcome r = run_cli({"explain", "--json"});
    std::cin.rdbuf(was);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["file"], "<stdin>");
    EXPECT_EQ(json[0]["calls"][0]["entry"], "GPIO:9");
    // "x = " takes columns 1 to 4, so GPIO_ReadInputPin starts at column 5. Standard input is
    // reported under the name <stdin>.
    EXPECT_EQ(json[0]["calls"][0]["column"], 5);
    EXPECT_EQ(json[0]["calls"][0]["arguments"][1]["parameter"], "GPIO_Pin");
    EXPECT_TRUE(json[0]["findings"].empty());

    const auto both = nlohmann::json::parse(run_cli({"explain", "--json", path_, clean_}).out);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]["calls"].size(), 3u);
    EXPECT_EQ(both[0]["findings"].size(), 2u);
    EXPECT_EQ(both[0]["findings"][1]["kind"], "unknown_function");
}

}  // namespace
}  // namespace tavrelo::cli
