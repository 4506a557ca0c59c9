#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

#define TRANSMIT_STATUS_LINES                                 \
    "//返回值:\r\n"                                           \
    "//CAN_TxStatus_Failed  发送失败\r\n"                     \
    "//CAN_TxStatus_Ok  发送完成\r\n"                         \
    "//CAN_TxStatus_Pending  发送挂起\r\n"                    \
    "//CAN_TxStatus_NoMailBox  CAN总线单元未提供空邮箱\r\n"   \
    "//CAN_TxStatus_MailBoxEmpty  邮箱为空\r\n"               \
    "//CAN_TxStatus_MailBox0Ok  邮箱 1 发送完成\r\n"          \
    "//CAN_TxStatus_MailBox1Ok  邮箱 2 发送完成\r\n"          \
    "//CAN_TxStatus_MailBox2Ok  邮箱 3 发送完成\r\n"

#define SET_RESET_LINES "//返回值:\r\n//RESET 复位状态\r\n//SET 置位状态\r\n"

#define INIT_TEST                                                                                       \
    "if (can_init_status == CAN_InitStatus_Success) //CAN_InitStatus_Success or CAN_InitStatus_Failed\r\n" \
    "{};\r\n"

const SnippetCase can_cases[] = {
    // Every entry as its panel opens; placeholders are written as they stand.
    {"CAN:1", {}, "CAN_DeInit();\r\n"},
    {"CAN:2", {},
     "CAN_InitStatus_TypeDef can_init_status;\r\n"
     "can_init_status = CAN_Init(CAN_MasterCtrl_AllDisabled, CAN_Mode_Normal, CAN_SynJumpWidth_1TimeQuantum, "
     "CAN_BitSeg1_1TimeQuantum, CAN_BitSeg2_1TimeQuantum, CAN_ClockSource_Internal, 0x??);\r\n" INIT_TEST},
    {"CAN:3", {},
     "CAN_FilterInit(CAN_FilterNumber_0, DISABLE, CAN_FilterMode_IdMask, CAN_FilterScale_8Bit, "
     "0x??, 0x??, 0x??, 0x??, 0x??, 0x??, 0x??, 0x??);\r\n"},
    {"CAN:4", {}, "CAN_ITConfig(CAN_IT_TME, DISABLE);\r\n"},  // opens off, unlike ADC1's
    {"CAN:5", {}, "CAN_ST7CompatibilityCmd(CAN_ST7Compatibility_Disable);\r\n"},
    {"CAN:6", {},
     "CAN_TxStatus_TypeDef can_txstatus;\r\n"
     "can_txstatus = CAN_Transmit(0x????????, CAN_Id_Standard, CAN_RTR_Data, 0x00, can_data);\r\n"
     TRANSMIT_STATUS_LINES},
    {"CAN:7", {}, "CAN_TTComModeCmd(DISABLE);\r\n"},
    {"CAN:8", {},
     "CAN_TxStatus_TypeDef can_txstatus;\r\n"
     "can_txstatus = CAN_TransmitStatus(CAN_TransmitMailBox_0);\r\n" TRANSMIT_STATUS_LINES},
    {"CAN:9", {}, "CAN_CancelTransmit(CAN_TransmitMailBox_0);\r\n"},
    {"CAN:10", {}, "CAN_FIFORelease();\r\n"},
    {"CAN:11", {},
     "CAN_NbrPendingMessage_TypeDef can_nbrpm;\r\n"
     "can_nbrpm = CAN_MessagePending();\r\n"
     "//返回值:\r\n"
     "//CAN_NbrPendingMessage_0  没有消息挂起\r\n"
     "//CAN_NbrPendingMessage_1  1 个消息挂起\r\n"
     "//CAN_NbrPendingMessage_2  2 个消息挂起\r\n"
     "//CAN_NbrPendingMessage_3  3 个消息挂起\r\n"},
    {"CAN:12", {}, "CAN_Receive();\r\n"},
    {"CAN:13", {}, "u32 can_id;\r\ncan_id = CAN_GetReceivedId();\r\n"},
    {"CAN:14", {},
     "CAN_Id_TypeDef ide;\r\nide = CAN_GetReceivedIDE();\r\n"
     "//返回值:\r\n//CAN_Id_Standard  标准Id\r\n//CAN_Id_Extended  扩展Id\r\n"},
    {"CAN:15", {},
     "CAN_RTR_TypeDef rtr;\r\nrtr = CAN_GetReceivedRTR();\r\n"
     "//返回值:\r\n//CAN_RTR_Data  数据帧\r\n//CAN_RTR_Remote  远程帧\r\n"},
    // A data frame carries up to 8 bytes.
    {"CAN:16", {}, "u8 dlc;\r\ndlc = CAN_GetReceivedDLC();\r\n//返回值: 0x00-0x08\r\n"},
    {"CAN:17", {}, "u8 data;\r\ndata = CAN_GetReceivedData(0x00);\r\n//返回值: 8位数据\r\n"},
    {"CAN:18", {}, "u8 fmi;\r\nfmi = CAN_GetReceivedFMI();\r\n//返回值: 8位序列号\r\n"},
    {"CAN:19", {}, "u16 time_stamp;\r\ntime_stamp = CAN_GetMessageTimeStamp();\r\n//返回值: 16位时间戳\r\n"},
    {"CAN:20", {},
     "CAN_Sleep_TypeDef sleep;\r\nsleep = CAN_Sleep();\r\n"
     "//返回值: 休眠状态\r\n//CAN_Sleep_Failed 休眠失败\r\n//CAN_Sleep_Ok 成功休眠\r\n"},
    {"CAN:21", {},
     "CAN_WakeUp_TypeDef wakeup;\r\nwakeup = CAN_WakeUp();\r\n"
     "//返回值: 唤醒状态\r\n//CAN_WakeUp_Failed  唤醒失败\r\n//CAN_WakeUp_Ok 成功唤醒\r\n"},
    {"CAN:22", {}, "CAN_SelectClock(CAN_ClockSource_Internal);\r\n"},
    {"CAN:23", {},
     "CAN_ModeStatus_TypeDef mode_status;\r\n"
     "mode_status = CAN_OperatingModeRequest(CAN_OperatingMode_Initialization);\r\n"
     "//返回值：\r\n//CAN_ModeStatus_Failed 失败\r\n//CAN_ModeStatus_Success 成功\r\n"},
    {"CAN:24", {},
     "CAN_ErrorCode_TypeDef err_code;\r\n"
     "err_code = CAN_GetLastErrorCode();\r\n"
     "//返回值：\r\n"
     "//CAN_ErrorCode_NoErr 没有错误\r\n"
     "//CAN_ErrorCode_StuffErr 位填充错误\r\n"
     "//CAN_ErrorCode_FormErr 格式\r\n"
     "//CAN_ErrorCode_ACKErr 应答错误\r\n"
     "//CAN_ErrorCode_BitRecessiveErr 隐性位错误\r\n"
     "//CAN_ErrorCode_BitDominantErr 显性位错误\r\n"
     "//CAN_ErrorCode_CRCErr CRC错误\r\n"
     "//CAN_ErrorCode_SoftwareSetErr 由软件设置的错误\r\n"},
    {"CAN:25", {},
     "CAN_Page_TypeDef page;\r\n"
     "page = CAN_GetSelectedPage();\r\n"
     "//返回值：寄存器页面\r\n"
     "//CAN_Page_TxMailBox0 发送邮箱 0\r\n"
     "//CAN_Page_TxMailBox1 发送邮箱 1\r\n"
     "//CAN_Page_TxMailBox2 发送邮箱 2\r\n"
     "//CAN_Page_Filter01 接收过滤器0,1\r\n"
     "//CAN_Page_Filter23 接收过滤器2,3\r\n"
     "//CAN_Page_Filter45 接收过滤器4,5\r\n"
     "//CAN_Page_Config 设置/诊断\r\n"
     "//CAN_Page_RxFifo 接收FIFO\r\n"},
    {"CAN:26", {}, "CAN_SelectPage(CAN_Page_TxMailBox0);\r\n"},
    {"CAN:27", {}, "FlagStatus flag_status;\r\nflag_status = CAN_GetFlagStatus(CAN_FLAG_RQCP0);\r\n" SET_RESET_LINES},
    {"CAN:28", {}, "CAN_ClearFlag(CAN_FLAG_RQCP0);\r\n"},
    {"CAN:29", {}, "ITStatus it_status;\r\nit_status = CAN_GetITStatus(CAN_IT_TME);\r\n" SET_RESET_LINES},
    {"CAN:30", {}, "CAN_ClearITPendingBit(CAN_IT_TME);\r\n"},

    // Initialisation: the last item of every list and a prescaler of the user's.
    {"CAN:2", {"1004=7", "1005=3", "1006=3", "1007=15", "1008=7", "1009=1", "1014=0x04"},
     "CAN_InitStatus_TypeDef can_init_status;\r\n"
     "can_init_status = CAN_Init(CAN_MasterCtrl_TxFifoPriority, CAN_Mode_Silent_LoopBack, "
     "CAN_SynJumpWidth_4TimeQuantum, CAN_BitSeg1_16TimeQuantum, CAN_BitSeg2_8TimeQuantum, "
     "CAN_ClockSource_External, 0x04);\r\n" INIT_TEST},
    {"CAN:2", {"1014="},
     "CAN_InitStatus_TypeDef can_init_status;\r\n"
     "can_init_status = CAN_Init(CAN_MasterCtrl_AllDisabled, CAN_Mode_Normal, CAN_SynJumpWidth_1TimeQuantum, "
     "CAN_BitSeg1_1TimeQuantum, CAN_BitSeg2_1TimeQuantum, CAN_ClockSource_Internal, );\r\n" INIT_TEST},

    // Filters: some placeholders replaced, the others written as they stand; no field 1018.
    {"CAN:3", {"1004=5", "1005=1", "1006=3", "1007=3", "1014=0x12", "1017=0x7F", "1022=0xFF"},
     "CAN_FilterInit(CAN_FilterNumber_5, ENABLE, CAN_FilterMode_IdList, CAN_FilterScale_32Bit, "
     "0x12, 0x??, 0x??, 0x7F, 0x??, 0x??, 0x??, 0xFF);\r\n"},
    {"CAN:3", {"1015=a", "1016=b", "1019=c", "1020=d", "1021=e"},
     "CAN_FilterInit(CAN_FilterNumber_0, DISABLE, CAN_FilterMode_IdMask, CAN_FilterScale_8Bit, "
     "0x??, a, b, 0x??, c, d, e, 0x??);\r\n"},

    // Switches, the ST7 pair writing the library's own words.
    {"CAN:4", {"1004=9", "1002"}, "CAN_ITConfig(CAN_IT_LEC, ENABLE);\r\n"},
    {"CAN:5", {"1002"}, "CAN_ST7CompatibilityCmd(CAN_ST7Compatibility_Enable);\r\n"},
    {"CAN:7", {"1002"}, "CAN_TTComModeCmd(ENABLE);\r\n"},

    // Sending: the data length shown in decimal and written in hexadecimal,
    // up to the full 8 bytes; both fields at their 24 characters.
    {"CAN:6", {"1006=5"},
     "CAN_TxStatus_TypeDef can_txstatus;\r\n"
     "can_txstatus = CAN_Transmit(0x????????, CAN_Id_Standard, CAN_RTR_Data, 0x05, can_data);\r\n"
     TRANSMIT_STATUS_LINES},
    {"CAN:6", {"1014=0x123", "1004=1", "1005=1", "1006=8", "1015=tx_buffer"},
     "CAN_TxStatus_TypeDef can_txstatus;\r\n"
     "can_txstatus = CAN_Transmit(0x123, CAN_Id_Extended, CAN_RTR_Remote, 0x08, tx_buffer);\r\n"
     TRANSMIT_STATUS_LINES},
    {"CAN:6", {"1014=abcdefghijklmnopqrstuvwx", "1015=ABCDEFGHIJKLMNOPQRSTUVWX"},
     "CAN_TxStatus_TypeDef can_txstatus;\r\n"
     "can_txstatus = CAN_Transmit(abcdefghijklmnopqrstuvwx, CAN_Id_Standard, CAN_RTR_Data, 0x00, "
     "ABCDEFGHIJKLMNOPQRSTUVWX);\r\n" TRANSMIT_STATUS_LINES},
    {"CAN:8", {"1004=2"},
     "CAN_TxStatus_TypeDef can_txstatus;\r\n"
     "can_txstatus = CAN_TransmitStatus(CAN_TransmitMailBox_2);\r\n" TRANSMIT_STATUS_LINES},
    {"CAN:9", {"1004=2"}, "CAN_CancelTransmit(CAN_TransmitMailBox_2);\r\n"},

    // Receiving: the index of the eighth byte is 0x07.
    {"CAN:17", {"1004=7"}, "u8 data;\r\ndata = CAN_GetReceivedData(0x07);\r\n//返回值: 8位数据\r\n"},

    // The other lists at their ends; the three interrupt lists each write from their own rows.
    {"CAN:22", {"1004=1"}, "CAN_SelectClock(CAN_ClockSource_External);\r\n"},
    {"CAN:23", {"1004=2"},
     "CAN_ModeStatus_TypeDef mode_status;\r\n"
     "mode_status = CAN_OperatingModeRequest(CAN_OperatingMode_Sleep);\r\n"
     "//返回值：\r\n//CAN_ModeStatus_Failed 失败\r\n//CAN_ModeStatus_Success 成功\r\n"},
    {"CAN:26", {"1004=2"}, "CAN_SelectPage(CAN_Page_TxMailBox2);\r\n"},
    {"CAN:26", {"1004=7"}, "CAN_SelectPage(CAN_Page_RxFifo);\r\n"},
    {"CAN:27", {"1004=10"}, "FlagStatus flag_status;\r\nflag_status = CAN_GetFlagStatus(CAN_FLAG_LEC);\r\n" SET_RESET_LINES},
    {"CAN:28", {"1004=3"}, "CAN_ClearFlag(CAN_FLAG_FF);\r\n"},
    {"CAN:28", {"1004=6"}, "CAN_ClearFlag(CAN_FLAG_LEC);\r\n"},
    {"CAN:29", {"1004=1"}, "ITStatus it_status;\r\nit_status = CAN_GetITStatus(CAN_IT_FMP);\r\n" SET_RESET_LINES},
    {"CAN:29", {"1004=9"}, "ITStatus it_status;\r\nit_status = CAN_GetITStatus(CAN_IT_LEC);\r\n" SET_RESET_LINES},
    {"CAN:30", {"1004=1"}, "CAN_ClearITPendingBit(CAN_IT_FF);\r\n"},
    {"CAN:30", {"1004=8"}, "CAN_ClearITPendingBit(CAN_IT_LEC);\r\n"},

    // Interrupts OR-ed together.
    {"CAN:4", {"1004=0|1", "1002"}, "CAN_ITConfig(CAN_IT_TME | CAN_IT_FMP, ENABLE);\r\n"},
};

TEST(CanModule, Snippets) { expect_snippets(can_cases); }
TEST(CanModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("CAN", can_cases); }

// Declarations too long for one line keep the number of lines the panels
// give them; further lines are indented by five blanks.
TEST(CanModule, WrappedPrototypesKeepTheirLineCount) {
    const std::pair<const char*, std::size_t> wrapped[] = {
        {"CAN_TransmitStatus", 2}, {"CAN_CancelTransmit", 2}, {"CAN_Transmit", 4}};
    for (auto [function, lines] : wrapped) {
        SCOPED_TRACE(function);
        const auto entry = catalogue().find(function);
        ASSERT_TRUE(entry);
        const std::string_view prototype = entry->prototype();
        EXPECT_EQ(static_cast<std::size_t>(std::count(prototype.begin(), prototype.end(), '\n')) + 1, lines);
        for (std::size_t at = prototype.find('\n'); at != std::string_view::npos; at = prototype.find('\n', at + 1)) {
            EXPECT_EQ(prototype.substr(at + 1, 6).substr(0, 5), "     ");
            EXPECT_NE(prototype[at + 6], ' ');
        }
    }
}

}  // namespace
}  // namespace tavrelo::testing
