#include <gtest/gtest.h>

#include "catalogue/choice_list.h"

namespace tavrelo {
namespace {

struct Row {
    std::size_t index;
    const char* display;
    const char* token;
};

void expect_rows(const ChoiceList& list, std::size_t size, std::initializer_list<Row> rows) {
    EXPECT_EQ(list.size(), size);
    for (const Row& row : rows) {
        EXPECT_EQ(list.display(row.index), row.display) << "row " << row.index;
        EXPECT_EQ(list.token(row.index), row.token) << "row " << row.index;
    }
}

constexpr Choice before[] = {{"I2C", "PERIPHERAL_I2C"}, {"SPI", "PERIPHERAL_SPI"}};
constexpr Choice after[] = {{"所有通道", "SCHMITTTRIG_ALL"}};
constexpr Choice shown_as_written[] = {{"0x00"}, {"0x01"}};

TEST(ChoiceList, RowsRulesAndPrefixes) {
    // Typed rows around rule-made rows, all behind the module's prefix.
    const ChoiceList mixed{before, NumberRule{.count = 6, .first = 1, .display_prefix = "TIMER",
                                              .token_prefix = "PERIPHERAL_TIMER"},
                           after, "CLK_"};
    expect_rows(mixed, 9, {{0, "I2C", "CLK_PERIPHERAL_I2C"}, {2, "TIMER1", "CLK_PERIPHERAL_TIMER1"},
                           {7, "TIMER6", "CLK_PERIPHERAL_TIMER6"}, {8, "所有通道", "CLK_SCHMITTTRIG_ALL"}});

    // Hexadecimal bytes written as they are shown.
    const ChoiceList bytes{NumberRule{.count = 256, .radix = Radix::hex, .width = 2, .display_prefix = "0x",
                                      .token_is_display = true}};
    expect_rows(bytes, 256, {{0, "0x00", "0x00"}, {10, "0x0A", "0x0A"}, {255, "0xFF", "0xFF"}});

    // Typed texts with tokens made by a rule (lower-case hexadecimal).
    const ChoiceList filters{before, NumberRule{.count = 2, .radix = Radix::lower_hex, .width = 2,
                                                .token_prefix = "0x"}};
    expect_rows(filters, 2, {{0, "I2C", "0x00"}, {1, "SPI", "0x01"}});

    // Decimal numbers with a token suffix that carries the separator.
    const ChoiceList channels{NumberRule{.count = 16, .token_prefix = "ADC2_CHANNEL_", .token_suffix = ", "}};
    expect_rows(channels, 16, {{0, "0", "ADC2_CHANNEL_0, "}, {15, "15", "ADC2_CHANNEL_15, "}});

    // A row without a token writes its display text, with no prefix.
    expect_rows(ChoiceList{shown_as_written, "ADC1_"}, 2, {{1, "0x01", "0x01"}});
}

}  // namespace
}  // namespace tavrelo
