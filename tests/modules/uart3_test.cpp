/*
 * Checks the code text written by the UART3 module's 19 entries, and checks that the Windows
 * dialog template numbers of the three UART modules follow one scheme. UART3's entries are UART2's
 * without the half-duplex, IrDA, smart card, guard time and prescaler entries, so its positions
 * differ: LINBreakDetectionConfig is UART3:5 but UART2:8.
 */
#include <gtest/gtest.h>

#include "app/win/entry_resources.h"
#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Rows use UART3's own positions, while the list indexes match UART1 and UART2, so 1008=5 and
// 1009=4 give CPHA_BEGINING and TXRX_ENABLE as they do there.
const SnippetCase uart3_cases[] = {
    // Every entry as its panel opens.
    {"UART3:1", {}, "UART3_DeInit();\r\n"},
    {"UART3:2", {},
     "UART3_Init((u32)9600, UART3_WORDLENGTH_8D, UART3_STOPBITS_1, UART3_PARITY_NO, "
     "UART3_SYNCMODE_CLOCK_DISABLE, UART3_MODE_RX_ENABLE);\r\n"},
    {"UART3:3", {}, "UART3_Cmd(DISABLE);\r\n"},
    {"UART3:4", {}, "UART3_ITConfig(UART3_IT_LBDF, ENABLE);\r\n"},
    {"UART3:5", {}, "UART3_LINBreakDetectionConfig(UART3_LINBREAKDETECTIONLENGTH_10BITS);\r\n"},
    {"UART3:6", {}, "UART3_LINCmd(DISABLE);\r\n"},
    {"UART3:7", {}, "UART3_WakeUpConfig(UART3_WAKEUP_IDLELINE);\r\n"},
    {"UART3:8", {}, "UART3_ReceiverWakeUpCmd(DISABLE);\r\n"},
    {"UART3:9", {}, "u8 u8_data;\r\nu8_data = UART3_ReceiveData8();\r\n"},
    {"UART3:10", {}, "u16 u16_data;\r\nu16_data = UART3_ReceiveData9();\r\n"},
    {"UART3:11", {}, "UART3_SendData8(0x00);\r\n"},
    {"UART3:12", {}, "UART3_SendData9(0x0000);\r\n"},
    {"UART3:13", {}, "UART3_SendBreak();\r\n"},
    {"UART3:14", {}, "UART3_SetAddress(0x00);\r\n"},
    {"UART3:15", {}, "FlagStatus fs;\r\nfs = UART3_GetFlagStatus(UART3_FLAG_TXE);\r\n//fs=RESET or SET\r\n"},
    {"UART3:16", {}, "UART3_ClearFlag(UART3_FLAG_RXNE);\r\n"},
    {"UART3:17", {}, "ITStatus its;\r\nits = UART3_GetITStatus(UART3_IT_LBDF);\r\n//its=RESET or SET\r\n"},
    {"UART3:18", {}, "UART3_ClearITPendingBit(UART3_IT_LBDF);\r\n"},
    {"UART3:19", {}, "UART3_LINConfig(UART3_LIN_MODE_MASTER, UART3_LIN_AUTOSYNC_DISABLE, UART3_LIN_DIVUP_LBRR1);\r\n"},

    // The shared lists with this module's prefix.
    {"UART3:2", {"1004=1", "1008=5", "1009=4"},
     "UART3_Init((u32)9600, UART3_WORDLENGTH_9D, UART3_STOPBITS_1, UART3_PARITY_NO, "
     "UART3_SYNCMODE_CPHA_BEGINING, UART3_MODE_TXRX_ENABLE);\r\n"},
    {"UART3:4", {"1004=3", "1003"}, "UART3_ITConfig(UART3_IT_RXNE_OR, DISABLE);\r\n"},
    {"UART3:6", {"1002"}, "UART3_LINCmd(ENABLE);\r\n"},
    {"UART3:16", {"1004=1"}, "UART3_ClearFlag(UART3_FLAG_LBDF);\r\n"},
    {"UART3:18", {"1004=1"}, "UART3_ClearITPendingBit(UART3_IT_RXNE);\r\n"},
    {"UART3:19", {"1004=1", "1005=1", "1006=1"},
     "UART3_LINConfig(UART3_LIN_MODE_SLAVE, UART3_LIN_AUTOSYNC_ENABLE, UART3_LIN_DIVUP_NEXTRXNE);\r\n"},
    {"UART3:14", {"1005=NODE_ADDR"}, "UART3_SetAddress(NODE_ADDR);\r\n"},
};

TEST(Uart3Module, Snippets) { expect_snippets(uart3_cases); }
TEST(Uart3Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("UART3", uart3_cases); }

// The Windows program numbers the three modules' templates alike, by the
// entry's place among UART2's entries; UART3's skip the numbers of the
// entries it lacks.
TEST(Uart3Module, TemplatesFollowUart2sNumbering) {
    // Each number is 645 plus the entry's position among UART2's entries. UART3:5,
    // LINBreakDetectionConfig, is UART2:8 and so 653. UART3:19, LINConfig, is UART2:26 and so 671.
    const int uart3_templates[] = {646, 647, 648, 649, 653, 654, 657, 658, 659, 660,
                                   661, 662, 663, 664, 667, 668, 669, 670, 671};
    const Module* uart3 = catalogue().module("UART3");
    // Checking the count first keeps the position-1 index below within the array.
    ASSERT_EQ(uart3->size(), static_cast<int>(std::size(uart3_templates)));
    // Positions count from 1, hence the minus one.
    for (Entry entry : *uart3) EXPECT_EQ(win::dialog_template(entry), uart3_templates[entry.position() - 1]) << entry.function();
    // UART1's 25 entries take 594 to 618, and UART2's 26 take 620 to 645 on the next line, so
    // UART3's block begins at 646.
    for (Entry entry : *catalogue().module("UART1")) EXPECT_EQ(win::dialog_template(entry), 593 + entry.position());
    for (Entry entry : *catalogue().module("UART2")) EXPECT_EQ(win::dialog_template(entry), 619 + entry.position());
}

}  // namespace
}  // namespace tavrelo::testing
