/*
 * Pins the snippets that the GPIO module's entries write. The case table pairs an entry id, the
 * control settings applied in order and the exact text expected. expect_snippets runs every row,
 * and expect_every_default_covered ties the table to the module's entries through their untouched
 * rows. A third test reads two rule-made lists straight from the catalogue, checking their
 * lengths, their boundary rows and that the byte list shows exactly what it writes.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Each row is an entry id as module:position, the settings applied in order, and the snippet
// expected byte for byte with CRLF line ends. A setting is control=index, control=text, indices or
// tokens joined by | for several picks, or a bare control number that flips a switch: 1002 writes
// ENABLE and 1003 DISABLE, and the later one wins. Port index 8 writes GPIOI, the last of nine.
const SnippetCase gpio_cases[] = {
    // Every entry as its panel opens.
    {"GPIO:1", {}, "GPIO_DeInit(GPIOA);\r\n"},
    {"GPIO:2", {}, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\r\n"},
    {"GPIO:3", {}, "GPIO_Write(GPIOA, 0x00);\r\n"},
    {"GPIO:4", {}, "GPIO_WriteHigh(GPIOA, GPIO_PIN_0);\r\n"},
    {"GPIO:5", {}, "GPIO_WriteLow(GPIOA, GPIO_PIN_0);\r\n"},
    {"GPIO:6", {}, "GPIO_WriteReverse(GPIOA, GPIO_PIN_0);\r\n"},
    {"GPIO:7", {}, "u8 port_value;\r\nport_value = GPIO_ReadInputData(GPIOA);\r\n"},
    {"GPIO:8", {}, "u8 port_value;\r\nport_value = GPIO_ReadOutputData(GPIOA);\r\n"},
    {"GPIO:9", {},
     "BitStatus bit_status;\r\nbit_status = GPIO_ReadInputPin(GPIOA, GPIO_PIN_0);\r\n"
     "if (bit_status == SET)  //SET or RESET\r\n{};\r\n"},
    {"GPIO:10", {}, "GPIO_ExternalPullUpConfig(GPIOA, GPIO_PIN_0, DISABLE);\r\n"},

    // The port value is written as shown: two upper-case digits.
    {"GPIO:3", {"1005=255"}, "GPIO_Write(GPIOA, 0xFF);\r\n"},
    {"GPIO:3", {"1004=8", "1005=10"}, "GPIO_Write(GPIOI, 0x0A);\r\n"},

    // Ends of the lists, and the seam between the numbered pins and the groups.
    {"GPIO:1", {"1004=8"}, "GPIO_DeInit(GPIOI);\r\n"},
    {"GPIO:2", {"1004=4", "1005=10", "1006=11"}, "GPIO_Init(GPIOE, GPIO_PIN_ALL, GPIO_MODE_OUT_PP_HIGH_SLOW);\r\n"},
    {"GPIO:4", {"1005=7"}, "GPIO_WriteHigh(GPIOA, GPIO_PIN_7);\r\n"},
    {"GPIO:5", {"1005=8"}, "GPIO_WriteLow(GPIOA, GPIO_PIN_LNIB);\r\n"},
    {"GPIO:6", {"1005=9"}, "GPIO_WriteReverse(GPIOA, GPIO_PIN_HNIB);\r\n"},
    {"GPIO:9", {"1004=3", "1005=5"},
     "BitStatus bit_status;\r\nbit_status = GPIO_ReadInputPin(GPIOD, GPIO_PIN_5);\r\n"
     "if (bit_status == SET)  //SET or RESET\r\n{};\r\n"},

    // The pull-up switch.
    {"GPIO:10", {"1004=2", "1005=3", "1002"}, "GPIO_ExternalPullUpConfig(GPIOC, GPIO_PIN_3, ENABLE);\r\n"},
    {"GPIO:10", {"1002", "1003"}, "GPIO_ExternalPullUpConfig(GPIOA, GPIO_PIN_0, DISABLE);\r\n"},

    // Pins OR-ed together, in list order whatever the order picked.
    {"GPIO:2", {"1005=GPIO_PIN_4|GPIO_PIN_5"}, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\r\n"},
    {"GPIO:4", {"1004=2", "1005=7|0|3"}, "GPIO_WriteHigh(GPIOC, GPIO_PIN_0 | GPIO_PIN_3 | GPIO_PIN_7);\r\n"},
    {"GPIO:10", {"1004=2", "1005=5|6|7", "1002"}, "GPIO_ExternalPullUpConfig(GPIOC, GPIO_PIN_5 | GPIO_PIN_6 | GPIO_PIN_7, ENABLE);\r\n"},
};

TEST(GpioModule, Snippets) { expect_snippets(gpio_cases); }
TEST(GpioModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("GPIO", gpio_cases); }

// The rule-made rows must show what they write.
TEST(GpioModule, RuleMadeListsShowTheirTokens) {
    // find yields something tested for presence and then dereferenced, so the ASSERT stops the
    // test before a missing entry is used.
    const auto write = catalogue().find("GPIO:3");
    ASSERT_TRUE(write);
    const ChoiceList& values = *write->control(1005)->list;
    // There is one row per byte, so index i is the value i; 255 shows as 0xFF.
    ASSERT_EQ(values.size(), 256u);
    // Index 171 is 0xAB, whose digits are both letters, so upper-case letter digits are checked
    // alongside 0, 10 and the top row.
    for (std::size_t i : {0u, 10u, 171u, 255u}) EXPECT_EQ(values.display(i), values.token(i)) << i;
    EXPECT_EQ(values.display(10), "0x0A");
    EXPECT_EQ(values.display(255), "0xFF");

    const auto init = catalogue().find("GPIO:2");
    ASSERT_TRUE(init);
    const ChoiceList& pins = *init->control(1005)->list;
    // Rows 0 to 7 are the single pins and rows 8 to 10 the groups; the cases at indices 7, 8 and 9
    // cross that seam.
    ASSERT_EQ(pins.size(), 11u);
    EXPECT_EQ(pins.display(0), "GPIO_PIN_0");
    EXPECT_EQ(pins.display(7), "GPIO_PIN_7");
    EXPECT_EQ(pins.display(8), "GPIO_PIN_LNIB");
    EXPECT_EQ(pins.display(10), "GPIO_PIN_ALL");
    EXPECT_EQ(init->control(1004)->list->size(), 9u);  // ports A to I
}

}  // namespace
}  // namespace tavrelo::testing
