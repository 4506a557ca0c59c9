/*
 * Checks the code text written by the UART1 module's 25 catalogue entries, then checks across all
 * three UART modules that no label, function name, panel text or list item names another module.
 * The snippet table uses the same row form as the other module tests: entry reference, settings
 * applied to the panel as it opens, and the exact expected text. The cross-module test walks each
 * module's entries and panel records straight from the catalogue, so it also covers entries no
 * table row touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// On UART1:2 the controls map to arguments as 1005 baud rate, 1004 word length, 1006 stop bits,
// 1007 parity, 1008 synchronous mode and 1009 mode, each list opening at index 0. The baud field
// opens writing (u32)9600, while a typed 115200 or an emptied field is written exactly as typed,
// with no cast. The stop bits list is not in size order: 1006=1 gives STOPBITS_0_5 and 1006=3
// gives STOPBITS_1_5.
const SnippetCase uart1_cases[] = {
    // Every entry as its panel opens.
    {"UART1:1", {}, "UART1_DeInit();\r\n"},
    {"UART1:2", {},
     "UART1_Init((u32)9600, UART1_WORDLENGTH_8D, UART1_STOPBITS_1, UART1_PARITY_NO, "
     "UART1_SYNCMODE_CLOCK_DISABLE, UART1_MODE_RX_ENABLE);\r\n"},
    {"UART1:3", {}, "UART1_Cmd(DISABLE);\r\n"},
    {"UART1:4", {}, "UART1_ITConfig(UART1_IT_LBDF, ENABLE);\r\n"},  // the only switch that opens on
    {"UART1:5", {}, "UART1_HalfDuplexCmd(DISABLE);\r\n"},
    {"UART1:6", {}, "UART1_IrDAConfig(UART1_IRDAMODE_NORMAL);\r\n"},
    {"UART1:7", {}, "UART1_IrDACmd(DISABLE);\r\n"},
    {"UART1:8", {}, "UART1_LINBreakDetectionConfig(UART1_LINBREAKDETECTIONLENGTH_10BITS);\r\n"},
    {"UART1:9", {}, "UART1_LINCmd(DISABLE);\r\n"},
    {"UART1:10", {}, "UART1_SmartCardCmd(DISABLE);\r\n"},
    {"UART1:11", {}, "UART1_SmartCardNACKCmd(DISABLE);\r\n"},
    {"UART1:12", {}, "UART1_WakeUpConfig(UART1_WAKEUP_IDLELINE);\r\n"},
    {"UART1:13", {}, "UART1_ReceiverWakeUpCmd(DISABLE);\r\n"},
    {"UART1:14", {}, "u8 u8_data;\r\nu8_data = UART1_ReceiveData8();\r\n"},
    {"UART1:15", {}, "u16 u16_data;\r\nu16_data = UART1_ReceiveData9();\r\n"},
    {"UART1:16", {}, "UART1_SendData8(0x00);\r\n"},
    {"UART1:17", {}, "UART1_SendData9(0x0000);\r\n"},  // the one 16-bit placeholder
    {"UART1:18", {}, "UART1_SendBreak();\r\n"},
    {"UART1:19", {}, "UART1_SetAddress(0x00);\r\n"},
    {"UART1:20", {}, "UART1_SetGuardTime(0x00);\r\n"},
    {"UART1:21", {}, "UART1_SetPrescaler(0x00);\r\n"},
    {"UART1:22", {}, "FlagStatus fs;\r\nfs = UART1_GetFlagStatus(UART1_FLAG_TXE);\r\n//fs=RESET or SET\r\n"},
    {"UART1:23", {}, "UART1_ClearFlag(UART1_FLAG_RXNE);\r\n"},
    {"UART1:24", {}, "ITStatus its;\r\nits = UART1_GetITStatus(UART1_IT_LBDF);\r\n//its=RESET or SET\r\n"},
    {"UART1:25", {}, "UART1_ClearITPendingBit(UART1_IT_LBDF);\r\n"},

    // The initialisation panel: ends of every list, "保留" writing the half
    // stop bit, the misspelt phase token, the receiver-off mode.
    {"UART1:2", {"1005=115200", "1004=1", "1006=1", "1007=2", "1008=7", "1009=4"},
     "UART1_Init(115200, UART1_WORDLENGTH_9D, UART1_STOPBITS_0_5, UART1_PARITY_ODD, "
     "UART1_SYNCMODE_LASTBIT_ENABLE, UART1_MODE_TXRX_ENABLE);\r\n"},
    {"UART1:2", {"1006=3", "1007=1", "1008=5", "1009=3"},
     "UART1_Init((u32)9600, UART1_WORDLENGTH_8D, UART1_STOPBITS_1_5, UART1_PARITY_EVEN, "
     "UART1_SYNCMODE_CPHA_BEGINING, UART1_MODE_RX_DISABLE);\r\n"},
    // An empty baud rate leaves the first argument empty.
    {"UART1:2", {"1005="},
     "UART1_Init(, UART1_WORDLENGTH_8D, UART1_STOPBITS_1, UART1_PARITY_NO, "
     "UART1_SYNCMODE_CLOCK_DISABLE, UART1_MODE_RX_ENABLE);\r\n"},

    // Switches.
    {"UART1:3", {"1002"}, "UART1_Cmd(ENABLE);\r\n"},
    {"UART1:4", {"1004=3", "1003"}, "UART1_ITConfig(UART1_IT_RXNE_OR, DISABLE);\r\n"},
    {"UART1:4", {"1004=5"}, "UART1_ITConfig(UART1_IT_PE, ENABLE);\r\n"},
    {"UART1:13", {"1002"}, "UART1_ReceiverWakeUpCmd(ENABLE);\r\n"},

    // Second and last rows of the other lists.
    {"UART1:6", {"1004=1"}, "UART1_IrDAConfig(UART1_IRDAMODE_LOWPOWER);\r\n"},
    {"UART1:8", {"1004=1"}, "UART1_LINBreakDetectionConfig(UART1_LINBREAKDETECTIONLENGTH_11BITS);\r\n"},
    {"UART1:12", {"1004=1"}, "UART1_WakeUpConfig(UART1_WAKEUP_ADDRESSMARK);\r\n"},
    {"UART1:22", {"1004=9"}, "FlagStatus fs;\r\nfs = UART1_GetFlagStatus(UART1_FLAG_SBK);\r\n//fs=RESET or SET\r\n"},
    {"UART1:23", {"1004=1"}, "UART1_ClearFlag(UART1_FLAG_LBDF);\r\n"},  // "LIN断开断开检测标志"
    {"UART1:24", {"1004=3"}, "ITStatus its;\r\nits = UART1_GetITStatus(UART1_IT_RXNE);\r\n//its=RESET or SET\r\n"},
    {"UART1:24", {"1004=5"}, "ITStatus its;\r\nits = UART1_GetITStatus(UART1_IT_OR);\r\n//its=RESET or SET\r\n"},
    {"UART1:24", {"1004=6"}, "ITStatus its;\r\nits = UART1_GetITStatus(UART1_IT_PE);\r\n//its=RESET or SET\r\n"},
    {"UART1:25", {"1004=1"}, "UART1_ClearITPendingBit(UART1_IT_RXNE);\r\n"},

    // Text arguments, written as typed.
    {"UART1:16", {"1005=buffer[i]"}, "UART1_SendData8(buffer[i]);\r\n"},
    {"UART1:17", {"1005=0x1FF"}, "UART1_SendData9(0x1FF);\r\n"},
    {"UART1:19", {"1005="}, "UART1_SetAddress();\r\n"},
    {"UART1:21", {"1005=PSC_DIV"}, "UART1_SetPrescaler(PSC_DIV);\r\n"},

    // Synchronous mode settings and modes OR-ed together.
    {"UART1:2", {"1008=1|2", "1009=0|1"},
     "UART1_Init((u32)9600, UART1_WORDLENGTH_8D, UART1_STOPBITS_1, UART1_PARITY_NO, "
     "UART1_SYNCMODE_CLOCK_ENABLE | UART1_SYNCMODE_CPOL_LOW, UART1_MODE_RX_ENABLE | UART1_MODE_TX_ENABLE);\r\n"},
};

// Every row of the table goes through the shared snippet helper.
TEST(Uart1Module, Snippets) { expect_snippets(uart1_cases); }
// Named for the rule that each of UART1:1 to UART1:25 has a row with no settings, held in the
// first block.
TEST(Uart1Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("UART1", uart1_cases); }

// The three modules share one declaration with the module's number filled
// in: every text and token of a module names that module and no other.
TEST(UartModule, EveryTextNamesItsOwnModule) {
    for (const char* name : {"UART1", "UART2", "UART3"}) {
        const Module* module = catalogue().module(name);
        // A missing module ends the test before the range loop dereferences it.
        ASSERT_NE(module, nullptr);
        // Reports the module, the entry's position and the offending text; the search is for a
        // substring, so a module name inside a longer word counts too.
        auto expect_own = [&](std::string_view text, const Entry& entry) {
            // "UARTn" never equals a module name, so the skip below never spares it and any text
            // still holding it fails in every module.
            for (std::string_view other : {"UART1", "UART2", "UART3", "UARTn"}) {
                if (other == name) continue;
                EXPECT_EQ(text.find(other), std::string_view::npos)
                    << name << ":" << entry.position() << " \"" << text << "\"";
            }
        };
        for (Entry entry : *module) {
            expect_own(entry.label(), entry);
            expect_own(entry.function(), entry);
            // Each module name is five characters, so the first six characters are compared with
            // the name plus its underscore, such as "UART2_" for UART2_DeInit.
            EXPECT_EQ(entry.function().substr(0, 6), std::string(name) + "_");
            for (const Record& r : entry.panel()) {
                // Null slots in a record's text array are skipped, not read as empty text.
                for (const char* text : r.text)
                    if (text != nullptr) expect_own(text, entry);
                // Records without a list have a null list pointer.
                if (r.list)
                    for (std::size_t i = 0; i < r.list->size(); ++i) {
                        // Every list token must carry the module's own prefix, so no token of
                        // another module, nor one without a prefix, may appear in these lists.
                        EXPECT_EQ(r.list->token(i).substr(0, 6), std::string(name) + "_");
                        expect_own(r.list->display(i), entry);
                    }
            }
        }
    }
}

}  // namespace
}  // namespace tavrelo::testing
