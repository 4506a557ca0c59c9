/*
 * Checks the SPI module's entries in two ways. The case table pairs an entry id, its control
 * settings and the exact snippet, and it is run through expect_snippets and checked for an
 * untouched row per entry. A second table names chosen list rows whose displayed Chinese text and
 * written token are read straight from the entry's control. This catches a list whose texts and
 * tokens have drifted apart, which the snippets alone cannot show because they print only tokens.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// In SPI:2, controls 1004 to 1010 are lists in parameter order and 1014 is the closing text field.
// The baud rate list at 1005 runs from index 0 (prescaler 2) to index 7 (prescaler 256), and the
// data direction list at 1009 runs from 0 to 3. An empty 1014 leaves an empty last argument before
// the parenthesis. Settings apply in order, so SPI:4 with 1004=6 then 1003 writes SPI_IT_ERR with
// DISABLE.
const SnippetCase spi_cases[] = {
    // Every entry as its panel opens.
    {"SPI:1", {}, "SPI_DeInit();\r\n"},
    {"SPI:2", {},
     "SPI_Init(SPI_FIRSTBIT_MSB, SPI_BAUDRATEPRESCALER_2, SPI_MODE_MASTER, SPI_CLOCKPOLARITY_LOW, "
     "SPI_CLOCKPHASE_1EDGE, SPI_DATADIRECTION_2LINES_FULLDUPLEX, SPI_NSS_SOFT, 0x00);\r\n"},
    {"SPI:3", {}, "SPI_Cmd(DISABLE);\r\n"},
    {"SPI:4", {}, "SPI_ITConfig(SPI_IT_WKUP, ENABLE);\r\n"},  // opens with "启用" checked
    {"SPI:5", {}, "SPI_SendData(0x00);\r\n"},
    {"SPI:6", {}, "u8 u8_data;\r\nu8_data = SPI_ReceiveData();\r\n"},
    {"SPI:7", {}, "SPI_NSSInternalSoftwareCmd(DISABLE);\r\n"},  // "从模式"
    {"SPI:8", {}, "SPI_TransmitCRC();\r\n"},
    {"SPI:9", {}, "SPI_CalculateCRCCmd(DISABLE);\r\n"},
    {"SPI:10", {}, "u8 u8_crc;\r\nu8_crc = SPI_GetCRC(SPI_CRC_RX);\r\n"},
    {"SPI:11", {}, "SPI_ResetCRC();\r\n"},
    {"SPI:12", {}, "u8 u8_value;\r\nu8_value = SPI_GetCRCPolynomial();\r\n"},
    {"SPI:13", {}, "SPI_BiDirectionalLineConfig(SPI_DIRECTION_RX);\r\n"},
    {"SPI:14", {}, "FlagStatus fs;\r\nfs = SPI_GetFlagStatus(SPI_FLAG_BSY);\r\n//fs=RESET or SET\r\n"},
    {"SPI:15", {}, "SPI_ClearFlag(SPI_FLAG_CRCERR);\r\n"},
    {"SPI:16", {}, "ITStatus its;\r\nits = SPI_GetITStatus(SPI_IT_CRCERR);\r\n//its=RESET or SET\r\n"},
    {"SPI:17", {}, "SPI_ClearITPendingBit(SPI_IT_CRCERR);\r\n"},

    // The initialisation panel: the last item of every list, in parameter order.
    {"SPI:2", {"1004=1", "1005=7", "1006=1", "1007=1", "1008=1", "1009=3", "1010=1", "1014=0x07"},
     "SPI_Init(SPI_FIRSTBIT_LSB, SPI_BAUDRATEPRESCALER_256, SPI_MODE_SLAVE, SPI_CLOCKPOLARITY_HIGH, "
     "SPI_CLOCKPHASE_2EDGE, SPI_DATADIRECTION_1LINE_TX, SPI_NSS_HARD, 0x07);\r\n"},
    // The data direction list keeps its tokens in their places.
    {"SPI:2", {"1009=1", "1014="},
     "SPI_Init(SPI_FIRSTBIT_MSB, SPI_BAUDRATEPRESCALER_2, SPI_MODE_MASTER, SPI_CLOCKPOLARITY_LOW, "
     "SPI_CLOCKPHASE_1EDGE, SPI_DATADIRECTION_2LINES_RXONLY, SPI_NSS_SOFT, );\r\n"},
    {"SPI:2", {"1009=2"},
     "SPI_Init(SPI_FIRSTBIT_MSB, SPI_BAUDRATEPRESCALER_2, SPI_MODE_MASTER, SPI_CLOCKPOLARITY_LOW, "
     "SPI_CLOCKPHASE_1EDGE, SPI_DATADIRECTION_1LINE_RX, SPI_NSS_SOFT, 0x00);\r\n"},

    // Switches, the master/slave pair of entry 7 included.
    {"SPI:3", {"1002"}, "SPI_Cmd(ENABLE);\r\n"},
    {"SPI:4", {"1004=6", "1003"}, "SPI_ITConfig(SPI_IT_ERR, DISABLE);\r\n"},
    {"SPI:7", {"1002"}, "SPI_NSSInternalSoftwareCmd(ENABLE);\r\n"},  // "主模式"
    {"SPI:9", {"1002"}, "SPI_CalculateCRCCmd(ENABLE);\r\n"},

    // Ends of the other lists.
    {"SPI:10", {"1004=1"}, "u8 u8_crc;\r\nu8_crc = SPI_GetCRC(SPI_CRC_TX);\r\n"},
    {"SPI:13", {"1004=1"}, "SPI_BiDirectionalLineConfig(SPI_DIRECTION_TX);\r\n"},
    {"SPI:14", {"1004=6"}, "FlagStatus fs;\r\nfs = SPI_GetFlagStatus(SPI_FLAG_RXNE);\r\n//fs=RESET or SET\r\n"},
    {"SPI:15", {"1004=1"}, "SPI_ClearFlag(SPI_FLAG_WKUP);\r\n"},
    {"SPI:16", {"1004=5"}, "ITStatus its;\r\nits = SPI_GetITStatus(SPI_IT_TXE);\r\n//its=RESET or SET\r\n"},
    {"SPI:17", {"1004=1"}, "SPI_ClearITPendingBit(SPI_IT_WKUP);\r\n"},

    // The send-data field: typed, emptied, at its full 24 characters.
    {"SPI:5", {"1005=0xAB"}, "SPI_SendData(0xAB);\r\n"},
    {"SPI:5", {"1005="}, "SPI_SendData();\r\n"},
    {"SPI:5", {"1005=abcdefghijklmnopqrstuvwx"}, "SPI_SendData(abcdefghijklmnopqrstuvwx);\r\n"},
};

// Runs every row of spi_cases in this one test.
TEST(SpiModule, Snippets) { expect_snippets(spi_cases); }
// Ties the table to the module's entries by the SPI prefix; the first block gives each of SPI:1 to
// SPI:17 a row with no settings.
TEST(SpiModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("SPI", spi_cases); }

// A user picks by the text, so each text must say what its token does.
struct ShownChoice {
    // Entry id in the case table's module:position form.
    std::string_view entry;
    // Control number of the list box, such as 1009 for data direction.
    int box;
    // Zero-based row in that box's list.
    int index;
    // Text the user reads when picking that row.
    std::string_view display;
    // Token that the row writes into the snippet.
    std::string_view token;
};

// Rows where text and token can easily disagree: both NSS rows, all four data directions, and rows
// 5 and 6 of the SPI:14 flag list. Index 6 is also the last row used in the snippet table.
const ShownChoice shown_choices[] = {
    {"SPI:2", 1010, 0, "使能软件从设备管理", "SPI_NSS_SOFT"},
    {"SPI:2", 1010, 1, "禁止软件从设备管理", "SPI_NSS_HARD"},
    {"SPI:2", 1009, 0, "双线单向数据模式", "SPI_DATADIRECTION_2LINES_FULLDUPLEX"},
    {"SPI:2", 1009, 1, "双线单向只接收模式", "SPI_DATADIRECTION_2LINES_RXONLY"},
    {"SPI:2", 1009, 2, "单线双向只接收模式", "SPI_DATADIRECTION_1LINE_RX"},
    {"SPI:2", 1009, 3, "单线双向只发送模式", "SPI_DATADIRECTION_1LINE_TX"},
    {"SPI:14", 1004, 5, "发送缓冲区空", "SPI_FLAG_TXE"},
    {"SPI:14", 1004, 6, "接收缓冲区非空", "SPI_FLAG_RXNE"},
};

// For each row, looks up the entry, takes its control and compares both strings at the given
// index.
TEST(SpiModule, ChoiceTextsSayWhatTheirTokensDo) {
    for (const ShownChoice& c : shown_choices) {
        // One loop covers every row, so the trace labels a failure with its entry, box and index.
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.box) + "=" + std::to_string(c.index));
        const auto entry = catalogue().find(c.entry);
        // ASSERT returns from the whole test, so a missing entry stops the remaining rows rather
        // than dereferencing an empty result.
        ASSERT_TRUE(entry.has_value());
        const Record* box = entry->control(c.box);
        // Both the record and its list must exist before display and token are read at the index.
        ASSERT_TRUE(box != nullptr && box->list != nullptr);
        EXPECT_EQ(box->list->display(c.index), c.display);
        EXPECT_EQ(box->list->token(c.index), c.token);
    }
}

}  // namespace
}  // namespace tavrelo::testing
