#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

const SnippetCase i2c_cases[] = {
    // Every entry as its panel opens.
    {"I2C:1", {}, "I2C_DeInit();\r\n"},
    {"I2C:2", {}, "I2C_Init(, , I2C_DUTYCYCLE_2, I2C_ACK_NONE, I2C_ADDMODE_7BIT, );\r\n"},  // empty fields
    {"I2C:3", {}, "I2C_Cmd(DISABLE);\r\n"},
    {"I2C:4", {}, "I2C_GeneralCallCmd(DISABLE);\r\n"},
    {"I2C:5", {}, "I2C_GenerateSTART(DISABLE);\r\n"},
    {"I2C:6", {}, "I2C_GenerateSTOP(DISABLE);\r\n"},
    {"I2C:7", {}, "I2C_SoftwareResetCmd(DISABLE);\r\n"},
    {"I2C:8", {}, "I2C_StretchClockCmd(DISABLE);\r\n"},
    {"I2C:9", {}, "I2C_AcknowledgeConfig(I2C_ACK_NONE);\r\n"},
    {"I2C:10", {}, "I2C_FastModeDutyCycleConfig(I2C_DUTYCYCLE_2);\r\n"},
    {"I2C:11", {}, "I2C_ITConfig(I2C_IT_ERR, ENABLE);\r\n"},  // the one switch here that starts on
    {"I2C:12", {},
     "ErrorStatus status;\r\n"
     "status = I2C_CheckEvent(I2C_EVENT_SLAVE_ADDRESS_MATCHED);\r\n"
     "//ERROR 错误\r\n"
     "//SUCCESS 完成\r\n"},
    {"I2C:13", {}, "u8 data;\r\ndata = I2C_ReceiveData();\r\n"},
    {"I2C:14", {}, "I2C_Send7bitAddress(0x00, I2C_DIRECTION_TX);\r\n"},
    {"I2C:15", {}, "I2C_SendData(0x00);\r\n"},
    {"I2C:16", {},
     "FlagStatus flag_status;\r\n"
     "flag_status = I2C_GetFlagStatus(I2C_FLAG_TXEMPTY);\r\n"
     "//返回值：\r\n"  // full-width colon
     "//RESET 复位状态\r\n"
     "//SET 置位状态\r\n"},
    {"I2C:17", {}, "I2C_ClearFlag(I2C_FLAG_STOPDETECTION);\r\n"},
    {"I2C:18", {},
     "ITStatus it_status;\r\n"
     "it_status = I2C_GetITStatus(I2C_ITPENDINGBIT_TXEMPTY);\r\n"
     "//返回值:\r\n"  // ASCII colon
     "//RESET 复位状态\r\n"
     "//SET 置位状态\r\n"},
    {"I2C:19", {}, "I2C_ClearITPendingBit(I2C_ITPENDINGBIT_STOPDETECTION);\r\n"},

    // The initialisation panel: fields in parameter order around the three lists' last items.
    {"I2C:2", {"1005=100000", "1014=0xA0", "1004=1", "1006=2", "1007=1", "1015=16"},
     "I2C_Init(100000, 0xA0, I2C_DUTYCYCLE_16_9, I2C_ACK_NEXT, I2C_ADDMODE_10BIT, 16);\r\n"},

    // Switches.
    {"I2C:5", {"1002"}, "I2C_GenerateSTART(ENABLE);\r\n"},
    {"I2C:8", {"1002", "1003"}, "I2C_StretchClockCmd(DISABLE);\r\n"},
    {"I2C:11", {"1004=2", "1003"}, "I2C_ITConfig(I2C_IT_BUF, DISABLE);\r\n"},

    // Ends of lists; the clear lists are shorter than the status lists and
    // keep the same tokens to their ends.
    {"I2C:12", {"1004=10"},
     "ErrorStatus status;\r\n"
     "status = I2C_CheckEvent(I2C_EVENT_MASTER_HEADER_ACKED);\r\n"
     "//ERROR 错误\r\n"
     "//SUCCESS 完成\r\n"},
    {"I2C:14", {"1004=1", "1005=0x3C"}, "I2C_Send7bitAddress(0x3C, I2C_DIRECTION_RX);\r\n"},
    {"I2C:16", {"1004=15"},
     "FlagStatus flag_status;\r\n"
     "flag_status = I2C_GetFlagStatus(I2C_FLAG_MASTERSLAVE);\r\n"
     "//返回值：\r\n//RESET 复位状态\r\n//SET 置位状态\r\n"},
    {"I2C:17", {"1004=1"}, "I2C_ClearFlag(I2C_FLAG_HEADERSENT);\r\n"},
    {"I2C:17", {"1004=9"}, "I2C_ClearFlag(I2C_FLAG_BUSERROR);\r\n"},
    {"I2C:18", {"1004=11"},
     "ITStatus it_status;\r\n"
     "it_status = I2C_GetITStatus(I2C_ITPENDINGBIT_BUSERROR);\r\n"
     "//返回值:\r\n//RESET 复位状态\r\n//SET 置位状态\r\n"},
    {"I2C:19", {"1004=9"}, "I2C_ClearITPendingBit(I2C_ITPENDINGBIT_BUSERROR);\r\n"},

    // Text fields: an empty one, and one at its full 24 characters.
    {"I2C:15", {"1005="}, "I2C_SendData();\r\n"},
    {"I2C:15", {"1005=0123456789abcdefghijklmn"}, "I2C_SendData(0123456789abcdefghijklmn);\r\n"},

    // Interrupts OR-ed together.
    {"I2C:11", {"1004=I2C_IT_EVT|I2C_IT_BUF"}, "I2C_ITConfig(I2C_IT_EVT | I2C_IT_BUF, ENABLE);\r\n"},
};

TEST(I2cModule, Snippets) { expect_snippets(i2c_cases); }
TEST(I2cModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("I2C", i2c_cases); }

}  // namespace
}  // namespace tavrelo::testing
