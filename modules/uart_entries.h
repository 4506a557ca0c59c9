// What UART1, UART2 and UART3 share. The three peripherals have the same
// panels and lists and differ only in their number: UART2 is UART1 plus the
// LIN configuration entry, and UART3 is UART2 without the half-duplex, IrDA,
// smart-card, guard-time and prescaler entries. So each entry is declared once
// here, with "UARTn" wherever the module's name goes, and each module file
// lists the entries it has in its own tree order:
//     using uart = UartEntries<'2'>;
//     constexpr auto records = module_table(uart::deinit, uart::init, ...);
//
// The list rows hold the tokens without the module prefix; each module's
// lists put its own "UART1_", "UART2_" or "UART3_" in front of them.
#pragma once

#include <cstddef>
#include <string_view>

#include "catalogue/record.h"
#include "modules/module_text.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {

// ---- list rows --------------------------------------------------------------

inline constexpr Choice uart_word_lengths[] = {
    {"8位", "WORDLENGTH_8D"},
    {"9位", "WORDLENGTH_9D"},
};

// The second row, shown as "保留", writes the half stop bit.
inline constexpr Choice uart_stop_bits[] = {
    {"1个停止位", "STOPBITS_1"},
    {"保留", "STOPBITS_0_5"},
    {"2个停止位", "STOPBITS_2"},
    {"1.5个停止位", "STOPBITS_1_5"},
};

inline constexpr Choice uart_parities[] = {
    {"无校验", "PARITY_NO"},
    {"偶校验", "PARITY_EVEN"},
    {"奇校验", "PARITY_ODD"},
};

// The library spells BEGINING with one N.
inline constexpr Choice uart_sync_modes[] = {
    {"禁用同步模式", "SYNCMODE_CLOCK_DISABLE"},
    {"启用同步模式", "SYNCMODE_CLOCK_ENABLE"},
    {"总线空闲时SCLK引脚上保持低电平", "SYNCMODE_CPOL_LOW"},
    {"总线空闲时SCLK引脚上保持高电平", "SYNCMODE_CPOL_HIGH"},
    {"时钟第一个边沿进行数据捕获", "SYNCMODE_CPHA_MIDDLE"},
    {"时钟第二个边沿进行数据捕获", "SYNCMODE_CPHA_BEGINING"},
    {"最后一位数据的时钟脉冲不从SCLK输出", "SYNCMODE_LASTBIT_DISABLE"},
    {"最后一位数据的时钟脉冲会从SCLK输出", "SYNCMODE_LASTBIT_ENABLE"},
};

// The fourth row switches the receiver off, and says so.
inline constexpr Choice uart_modes[] = {
    {"允许接收", "MODE_RX_ENABLE"},
    {"允许发送", "MODE_TX_ENABLE"},
    {"禁止发送", "MODE_TX_DISABLE"},
    {"禁止接收", "MODE_RX_DISABLE"},
    {"允许发送和接收", "MODE_TXRX_ENABLE"},
};

// Interrupts as the configuration panel offers them: receive and overrun
// share one enable bit.
inline constexpr Choice uart_interrupt_enables[] = {
    {"LIN断开符检测中断", "IT_LBDF"},
    {"发送数据寄存器空中断", "IT_TXE"},
    {"发送完成中断", "IT_TC"},
    {"接收数据寄存器非空或溢出错误中断", "IT_RXNE_OR"},
    {"空闲总线检测中断", "IT_IDLE"},
    {"奇偶错误中断", "IT_PE"},
};

// Interrupts as the status panel reads them: receive and overrun apart.
inline constexpr Choice uart_interrupt_states[] = {
    {"LIN断开检测中断", "IT_LBDF"},
    {"发送数据寄存器为空中断", "IT_TXE"},
    {"发送完成中断", "IT_TC"},
    {"接收数据寄存器不为空中断", "IT_RXNE"},
    {"空闲线检测中断", "IT_IDLE"},
    {"溢出错误中断", "IT_OR"},
    {"奇偶错误中断", "IT_PE"},
};

// The pending-interrupt panel offers these two only.
inline constexpr Choice uart_pending_interrupts[] = {
    {"LIN断开检测中断标志", "IT_LBDF"},
    {"接收数据寄存器不为空中断标志", "IT_RXNE"},
};

inline constexpr Choice uart_flags[] = {
    {"发送数据寄存器空标志", "FLAG_TXE"},
    {"传输完成标志", "FLAG_TC"},
    {"接收数据寄存器不为空标志", "FLAG_RXNE"},
    {"空闲线检测标志", "FLAG_IDLE"},
    {"溢出错误标志", "FLAG_OR"},
    {"噪声错误标志", "FLAG_NF"},
    {"帧错误标志", "FLAG_FE"},
    {"奇偶校验错误标志", "FLAG_PE"},
    {"LIN断开检测标志", "FLAG_LBDF"},
    {"发送间隔字符标志", "FLAG_SBK"},
};

// The clear-flag panel offers these two only; the second text repeats "断开".
inline constexpr Choice uart_clearable_flags[] = {
    {"接收数据寄存器不为空标志", "FLAG_RXNE"},
    {"LIN断开断开检测标志", "FLAG_LBDF"},
};

inline constexpr Choice uart_wake_ups[] = {
    {"被空闲总线唤醒", "WAKEUP_IDLELINE"},
    {"被地址标记唤醒", "WAKEUP_ADDRESSMARK"},
};

inline constexpr Choice uart_lin_break_lengths[] = {
    {"10位的断开符检测", "LINBREAKDETECTIONLENGTH_10BITS"},
    {"11位的断开符检测", "LINBREAKDETECTIONLENGTH_11BITS"},
};

inline constexpr Choice uart_irda_modes[] = {
    {"标准模式", "IRDAMODE_NORMAL"},
    {"低功耗模式", "IRDAMODE_LOWPOWER"},
};

// The LIN configuration panel's lists (UART2 and UART3 only).
inline constexpr Choice uart_lin_modes[] = {
    {"主模式", "LIN_MODE_MASTER"},
    {"从模式", "LIN_MODE_SLAVE"},
};

inline constexpr Choice uart_lin_auto_syncs[] = {
    {"禁止", "LIN_AUTOSYNC_DISABLE"},
    {"启用", "LIN_AUTOSYNC_ENABLE"},
};

inline constexpr Choice uart_lin_divider_updates[] = {
    {"LDIV在对BRR1写入以后立即更新", "LIN_DIVUP_LBRR1"},
    {"LDIV在对BRR1写入以后,在下一个接收到字符时(RXNE=1)更新", "LIN_DIVUP_NEXTRXNE"},
};

// ---- the entries ------------------------------------------------------------

// Every entry of the three modules, for UART `unit` ('1', '2' or '3'). Each
// is a run of records as a module table holds them: the entry line, its
// panel top to bottom, its snippet.
template <char unit>
struct UartEntries {
    // numbered<"UARTn_Cmd"> is "UART1_Cmd", "UART2_Cmd" or "UART3_Cmd".
    template <ModuleText pattern>
    static constexpr const char* numbered = numbered_text<pattern, "UARTn", unit>.text;

    // The templates of the three modules are numbered alike: UART1's from
    // 594, UART2's from 620, UART3's from 646, each entry at its place among
    // UART2's 26 entries. UART1 thus leaves out 619, and UART3 the numbers of
    // the entries it lacks.
    static constexpr int template_at(int place) {
        return (unit == '1' ? 594 : unit == '2' ? 620 : 646) + place - 1;
    }

    static constexpr std::string_view prefix = numbered<"UARTn_">;
    static constexpr ChoiceList word_length_list{uart_word_lengths, prefix};
    static constexpr ChoiceList stop_bit_list{uart_stop_bits, prefix};
    static constexpr ChoiceList parity_list{uart_parities, prefix};
    static constexpr ChoiceList sync_mode_list{uart_sync_modes, prefix};
    static constexpr ChoiceList mode_list{uart_modes, prefix};
    static constexpr ChoiceList interrupt_enable_list{uart_interrupt_enables, prefix};
    static constexpr ChoiceList interrupt_state_list{uart_interrupt_states, prefix};
    static constexpr ChoiceList pending_interrupt_list{uart_pending_interrupts, prefix};
    static constexpr ChoiceList flag_list{uart_flags, prefix};
    static constexpr ChoiceList clearable_flag_list{uart_clearable_flags, prefix};
    static constexpr ChoiceList wake_up_list{uart_wake_ups, prefix};
    static constexpr ChoiceList lin_break_length_list{uart_lin_break_lengths, prefix};
    static constexpr ChoiceList irda_mode_list{uart_irda_modes, prefix};
    static constexpr ChoiceList lin_mode_list{uart_lin_modes, prefix};
    static constexpr ChoiceList lin_auto_sync_list{uart_lin_auto_syncs, prefix};
    static constexpr ChoiceList lin_divider_update_list{uart_lin_divider_updates, prefix};
    // The synchronous mode settings are OR-ed together; UART3's library has
    // no synchronous mode parameter, so its box stays a single pick.
    static constexpr Picks sync_mode_picks = unit == '3' ? Picks::one : combinable;

    static constexpr auto deinit = bare_call(
        entry(numbered<"恢复UARTn相关寄存器到默认值">, numbered<"UARTn_DeInit">, {.template_id = template_at(1), .clipboard_block = 100}),
        numbered<"void UARTn_DeInit(void);">, no_return, numbered<"恢复 UARTn 寄存器到默认值">);

    // Six groups in two columns: parameters 1, 3 and 5 on the left, 2, 4 and
    // 6 on the right. The first two captions name their registers without
    // the module's number.
    static constexpr Record init[] = {
        entry(numbered<"初始化UARTn">, numbered<"UARTn_Init">, {.template_id = template_at(2), .clipboard_block = 300}),
            prototype(numbered<"void UARTn_Init(...);">),
            description(),
            group("参数1:32位波特率(UART_BRR1,2)"), text_field(1005, "(u32)9600"),
            group("参数2:字长(UART_CR1_M)"), choice(1004, word_length_list),
            group(numbered<"参数3:停止位(UARTn_CR3_STOP)">), choice(1006, stop_bit_list),
            group(numbered<"参数4:校验方式(UARTn_CR1_PS)">), choice(1007, parity_list),
            group(numbered<"参数5:同步模式[UARTn_CR3]">), choice(1008, sync_mode_list, sync_mode_picks),
            group("参数6:模式"), choice(1009, mode_list, combinable),
            returns(no_return),
            call(),
    };

    static constexpr auto cmd = switch_call(
        entry(numbered<"启用或关闭UARTn">, numbered<"UARTn_Cmd">, {.template_id = template_at(3), .clipboard_block = 100}),
        numbered<"void UARTn_Cmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return);

    // The module's only switch that opens on "启用".
    static constexpr Record it_config[] = {
        entry(numbered<"UARTn中断配置">, numbered<"UARTn_ITConfig">, {.template_id = template_at(4), .clipboard_block = 100}),
            prototype(numbered<"void UARTn_ITConfig(\n"
                               "     UARTn_IT_TypeDef UARTn_IT, FunctionalState NewState);">),
            description(),
            group("参数1: 中断类型"), choice(1004, interrupt_enable_list),
            group(param2_new_state), on_off(on),
            returns(no_return),
            call(),
    };

    static constexpr auto half_duplex_cmd = switch_call(
        entry(numbered<"启用或关闭UARTn半双工通信">, numbered<"UARTn_HalfDuplexCmd">, {.template_id = template_at(5), .clipboard_block = 100}),
        numbered<"void UARTn_HalfDuplexCmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return);

    static constexpr auto irda_config = choice_call(
        entry(numbered<"配置红外低功耗模式(UARTn_CR5_IRLP)">, numbered<"UARTn_IrDAConfig">, {.template_id = template_at(6), .clipboard_block = 100}),
        numbered<"void UARTn_IrDAConfig(UARTn_IrDAMode_TypeDef UARTn_IrDAMode);">, "参数1: 模式",
        choice(1004, irda_mode_list), no_return);

    static constexpr auto irda_cmd = switch_call(
        entry(numbered<"启用或关闭红外功能(UARTn_CR5_IREN)">, numbered<"UARTn_IrDACmd">, {.template_id = template_at(7), .clipboard_block = 100}),
        numbered<"void UARTn_IrDACmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return);

    static constexpr auto lin_break_detection_config = choice_call(
        entry(numbered<"设置LIN断开符检测长度(UARTn_CR4_LBDL)">, numbered<"UARTn_LINBreakDetectionConfig">, {.template_id = template_at(8), .clipboard_block = 100}),
        numbered<"void UARTn_LINBreakDetectionConfig(...);">, "参数1:长度", choice(1004, lin_break_length_list),
        no_return);

    static constexpr auto lin_cmd = switch_call(
        entry(numbered<"启用或关闭LIN模式(UARTn_CR3_LINEN)">, numbered<"UARTn_LINCmd">, {.template_id = template_at(9), .clipboard_block = 100}),
        numbered<"void UARTn_LINCmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return);

    static constexpr auto smart_card_cmd = switch_call(
        entry(numbered<"启用或关闭智能卡模式(UARTn_CR5_SCEN)">, numbered<"UARTn_SmartCardCmd">, {.template_id = template_at(10), .clipboard_block = 100}),
        numbered<"void UARTn_SmartCardCmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return);

    static constexpr auto smart_card_nack_cmd = switch_call(
        entry(numbered<"启用或关闭智能卡NACK(UARTn_CR5_NACK)">, numbered<"UARTn_SmartCardNACKCmd">, {.template_id = template_at(11), .clipboard_block = 100}),
        numbered<"void UARTn_SmartCardNACKCmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return);

    static constexpr auto wake_up_config = choice_call(
        entry(numbered<"设置唤醒方式(UARTn_CR1_WAKE)">, numbered<"UARTn_WakeUpConfig">, {.template_id = template_at(12), .clipboard_block = 100}),
        numbered<"void UARTn_WakeUpConfig(UARTn_WakeUp_TypeDef UARTn_WakeUp);">, "1:唤醒方式",
        choice(1004, wake_up_list), no_return);

    static constexpr auto receiver_wake_up_cmd = switch_call(
        entry(numbered<"启用或关闭接收唤醒(UARTn_CR2_RWU)">, numbered<"UARTn_ReceiverWakeUpCmd">, {.template_id = template_at(13), .clipboard_block = 100}),
        numbered<"void UARTn_ReceiverWakeUpCmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return);

    static constexpr auto receive_data8 = value_read(
        entry("接收一个8位的数据", numbered<"UARTn_ReceiveData8">, {.template_id = template_at(14), .clipboard_block = 100}),
        numbered<"u8 UARTn_ReceiveData8(void);">, "返回值：8位无符号值", "u8 u8_data");

    static constexpr auto receive_data9 = value_read(
        entry("接收一个9位的数据", numbered<"UARTn_ReceiveData9">, {.template_id = template_at(15), .clipboard_block = 100}),
        numbered<"u16 UARTn_ReceiveData9(void);">, "返回值：16位无符号值", "u16 u16_data");

    static constexpr auto send_data8 = field_call(
        entry("发送一个8位的数据", numbered<"UARTn_SendData8">, {.template_id = template_at(16), .clipboard_block = 300}),
        numbered<"void UARTn_SendData8(u8 Data);">, "参数1:8位数据", text_field(1005, "0x00"), no_return);

    static constexpr auto send_data9 = field_call(
        entry("发送一个9位的数据", numbered<"UARTn_SendData9">, {.template_id = template_at(17), .clipboard_block = 300}),
        numbered<"void UARTn_SendData9(u16 Data);">, "参数1:9位数据", text_field(1005, "0x0000"), no_return);

    static constexpr auto send_break = bare_call(
        entry(numbered<"发送断开帧(UARTn_CR2_SBK)">, numbered<"UARTn_SendBreak">, {.template_id = template_at(18), .clipboard_block = 100}),
        numbered<"void UARTn_SendBreak(void);">, no_return);

    static constexpr auto set_address = field_call(
        entry(numbered<"设置UARTn的节点的地址(UARTn_CR4_ADD)">, numbered<"UARTn_SetAddress">, {.template_id = template_at(19), .clipboard_block = 300}),
        numbered<"void UARTn_SetAddress(u8 UARTn_Address);">, "参数1:8位地址值", text_field(1005, "0x00"), no_return);

    static constexpr auto set_guard_time = field_call(
        entry(numbered<"设置UARTn的保护时间(UARTn_GTR)">, numbered<"UARTn_SetGuardTime">, {.template_id = template_at(20), .clipboard_block = 300}),
        numbered<"void UARTn_SetGuardTime(u8 UARTn_GuardTime);">, "参数1:8位数据", text_field(1005, "0x00"), no_return);

    static constexpr auto set_prescaler = field_call(
        entry(numbered<"设置分频值(UARTn_PSCR)">, numbered<"UARTn_SetPrescaler">, {.template_id = template_at(21), .clipboard_block = 300}),
        numbered<"void UARTn_SetPrescaler(u8 UARTn_Prescaler);">, "参数1:8位数据", text_field(1005, "0x00"), no_return);

    static constexpr auto get_flag_status = status_query(
        entry("获得指定标志位置位状态", numbered<"UARTn_GetFlagStatus">, {.template_id = template_at(22), .clipboard_block = 200}),
        numbered<"FlagStatus UARTn_GetFlagStatus(UARTn_Flag_TypeDef UARTn_FLAG);">, "1:标志", choice(1004, flag_list),
        set_status_return, "FlagStatus fs", "//fs=RESET or SET");

    static constexpr auto clear_flag = choice_call(
        entry("清除指定标志位", numbered<"UARTn_ClearFlag">, {.template_id = template_at(23), .clipboard_block = 200}),
        numbered<"void UARTn_ClearFlag(UARTn_Flag_TypeDef UARTn_FLAG);">, "1:标志",
        choice(1004, clearable_flag_list, combinable), no_return);

    // The function returns the interrupt's ITStatus, and the return line says so.
    static constexpr auto get_it_status = status_query(
        entry("获得指定中断触发状态", numbered<"UARTn_GetITStatus">, {.template_id = template_at(24), .clipboard_block = 100}),
        numbered<"ITStatus UARTn_GetITStatus(UARTn_IT_TypeDef UARTn_IT);">, "1:中断",
        choice(1004, interrupt_state_list), interrupt_status_return, "ITStatus its", "//its=RESET or SET");

    static constexpr auto clear_it_pending_bit = choice_call(
        entry("清除指定的中断标志", numbered<"UARTn_ClearITPendingBit">, {.template_id = template_at(25), .clipboard_block = 100}),
        numbered<"void UARTn_ClearITPendingBit(UARTn_IT_TypeDef UARTn_IT);">, "1:中断",
        choice(1004, pending_interrupt_list), no_return);

    // UART2 and UART3 only.
    static constexpr Record lin_config[] = {
        entry("配置LIN", numbered<"UARTn_LINConfig">, {.template_id = template_at(26), .clipboard_block = 100}),
            prototype(numbered<"void UARTn_LINConfig(...);">),
            description(),
            group("参数1:LIN模式"), choice(1004, lin_mode_list),
            group("参数2:自动同步"), choice(1005, lin_auto_sync_list),
            group("参数3:LIN分频数更新方法"), choice(1006, lin_divider_update_list),
            returns(no_return),
            call(),
    };
};

}  // namespace tavrelo::modules
