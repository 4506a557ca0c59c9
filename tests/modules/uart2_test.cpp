/*
 * Checks the code text written by the UART2 module's 26 catalogue entries, using the same row form
 * and shared helpers as the UART1 test. Entries 1 to 25 call the same functions as UART1's under
 * the UART2 prefix, and UART2:26 adds LIN configuration with three lists.
 */
#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// On UART2:26 the lists are 1004 for the LIN mode, 1005 for auto-sync and 1006 for the divider
// update; setting all three to index 1 turns MASTER, DISABLE and LBRR1 into SLAVE, ENABLE and
// NEXTRXNE. The UART2:2 row reuses UART1's indexes, so 1009=3 gives MODE_RX_DISABLE here as there.
// UART2:20 shows that a text field keeps spaces and operators, writing GUARD + 1 unchanged.
const SnippetCase uart2_cases[] = {
    // Every entry as its panel opens.
    {"UART2:1", {}, "UART2_DeInit();\r\n"},
    {"UART2:2", {},
     "UART2_Init((u32)9600, UART2_WORDLENGTH_8D, UART2_STOPBITS_1, UART2_PARITY_NO, "
     "UART2_SYNCMODE_CLOCK_DISABLE, UART2_MODE_RX_ENABLE);\r\n"},
    {"UART2:3", {}, "UART2_Cmd(DISABLE);\r\n"},
    {"UART2:4", {}, "UART2_ITConfig(UART2_IT_LBDF, ENABLE);\r\n"},
    {"UART2:5", {}, "UART2_HalfDuplexCmd(DISABLE);\r\n"},
    {"UART2:6", {}, "UART2_IrDAConfig(UART2_IRDAMODE_NORMAL);\r\n"},
    {"UART2:7", {}, "UART2_IrDACmd(DISABLE);\r\n"},
    {"UART2:8", {}, "UART2_LINBreakDetectionConfig(UART2_LINBREAKDETECTIONLENGTH_10BITS);\r\n"},
    {"UART2:9", {}, "UART2_LINCmd(DISABLE);\r\n"},
    {"UART2:10", {}, "UART2_SmartCardCmd(DISABLE);\r\n"},
    {"UART2:11", {}, "UART2_SmartCardNACKCmd(DISABLE);\r\n"},
    {"UART2:12", {}, "UART2_WakeUpConfig(UART2_WAKEUP_IDLELINE);\r\n"},
    {"UART2:13", {}, "UART2_ReceiverWakeUpCmd(DISABLE);\r\n"},
    {"UART2:14", {}, "u8 u8_data;\r\nu8_data = UART2_ReceiveData8();\r\n"},
    {"UART2:15", {}, "u16 u16_data;\r\nu16_data = UART2_ReceiveData9();\r\n"},
    {"UART2:16", {}, "UART2_SendData8(0x00);\r\n"},
    {"UART2:17", {}, "UART2_SendData9(0x0000);\r\n"},
    {"UART2:18", {}, "UART2_SendBreak();\r\n"},
    {"UART2:19", {}, "UART2_SetAddress(0x00);\r\n"},
    {"UART2:20", {}, "UART2_SetGuardTime(0x00);\r\n"},
    {"UART2:21", {}, "UART2_SetPrescaler(0x00);\r\n"},
    {"UART2:22", {}, "FlagStatus fs;\r\nfs = UART2_GetFlagStatus(UART2_FLAG_TXE);\r\n//fs=RESET or SET\r\n"},
    {"UART2:23", {}, "UART2_ClearFlag(UART2_FLAG_RXNE);\r\n"},
    {"UART2:24", {}, "ITStatus its;\r\nits = UART2_GetITStatus(UART2_IT_LBDF);\r\n//its=RESET or SET\r\n"},
    {"UART2:25", {}, "UART2_ClearITPendingBit(UART2_IT_LBDF);\r\n"},
    {"UART2:26", {}, "UART2_LINConfig(UART2_LIN_MODE_MASTER, UART2_LIN_AUTOSYNC_DISABLE, UART2_LIN_DIVUP_LBRR1);\r\n"},

    // The LIN configuration: the auto-sync box lists "禁止" first; the
    // longest text (93 characters and CR LF) still fits the 100-byte block.
    {"UART2:26", {"1004=1", "1005=1", "1006=1"},
     "UART2_LINConfig(UART2_LIN_MODE_SLAVE, UART2_LIN_AUTOSYNC_ENABLE, UART2_LIN_DIVUP_NEXTRXNE);\r\n"},
    {"UART2:26", {"1006=1"},
     "UART2_LINConfig(UART2_LIN_MODE_MASTER, UART2_LIN_AUTOSYNC_DISABLE, UART2_LIN_DIVUP_NEXTRXNE);\r\n"},

    // The shared lists with this module's prefix, ends of lists included.
    {"UART2:2", {"1005=BAUD", "1004=1", "1006=1", "1007=2", "1008=7", "1009=3"},
     "UART2_Init(BAUD, UART2_WORDLENGTH_9D, UART2_STOPBITS_0_5, UART2_PARITY_ODD, "
     "UART2_SYNCMODE_LASTBIT_ENABLE, UART2_MODE_RX_DISABLE);\r\n"},
    {"UART2:4", {"1004=3", "1003"}, "UART2_ITConfig(UART2_IT_RXNE_OR, DISABLE);\r\n"},
    {"UART2:10", {"1002"}, "UART2_SmartCardCmd(ENABLE);\r\n"},
    {"UART2:12", {"1004=1"}, "UART2_WakeUpConfig(UART2_WAKEUP_ADDRESSMARK);\r\n"},
    {"UART2:22", {"1004=9"}, "FlagStatus fs;\r\nfs = UART2_GetFlagStatus(UART2_FLAG_SBK);\r\n//fs=RESET or SET\r\n"},
    {"UART2:23", {"1004=1"}, "UART2_ClearFlag(UART2_FLAG_LBDF);\r\n"},
    {"UART2:24", {"1004=6"}, "ITStatus its;\r\nits = UART2_GetITStatus(UART2_IT_PE);\r\n//its=RESET or SET\r\n"},
    {"UART2:20", {"1005=GUARD + 1"}, "UART2_SetGuardTime(GUARD + 1);\r\n"},
};

// Runs every row through the shared snippet helper.
TEST(Uart2Module, Snippets) { expect_snippets(uart2_cases); }
// Named for the rule that each UART2 entry, 1 to 26, has a row with no settings; the first block
// holds them.
TEST(Uart2Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("UART2", uart2_cases); }

}  // namespace
}  // namespace tavrelo::testing
