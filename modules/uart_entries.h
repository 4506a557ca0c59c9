// What UART1, UART2 and UART3 share. The three peripherals have the same
// panels and lists and differ only in their number: UART2 is UART1 plus the
// LIN configuration entry, and UART3 is UART2 without the half-duplex, IrDA,
// smart-card, guard-time and prescaler entries. So each entry is declared once
// here, with "UARTn" wherever the module's name goes, and each module file
// lists the entries it has in its own tree order:
//     using uart = UartEntries<'2'>;
//     constexpr auto records = module_table(uart::spelled<uart::deinit>, uart::spelled<uart::init>, ...);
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
    // numbered<"UARTn_"> is "UART1_", "UART2_" or "UART3_".
    template <ModuleText pattern>
    static constexpr const char* numbered = numbered_text<pattern, "UARTn", unit>.text;
    // A shared entry as this UART lists it: spelled<cmd> is UART2_Cmd for UART2.
    template <const auto& shared>
    static constexpr auto spelled = Spelled<shared, unit, '\0', "UARTn">::records;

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

    static constexpr auto deinit = bare_call(entry("恢复UARTn相关寄存器到默认值"),
        "void UARTn_DeInit(void);", no_return, "恢复 UARTn 寄存器到默认值");

    // Six groups in two columns: parameters 1, 3 and 5 on the left, 2, 4 and
    // 6 on the right. The first two captions name their registers without
    // the module's number.
    static constexpr Record init[] = {
        entry("初始化UARTn"),
            prototype("void UARTn_Init(...);"),
            description(),
            group("参数1:32位波特率(UART_BRR1,2)"), text_field(1005, "(u32)9600"),
            group("参数2:字长(UART_CR1_M)"), choice(1004, word_length_list),
            group("参数3:停止位(UARTn_CR3_STOP)"), choice(1006, stop_bit_list),
            group("参数4:校验方式(UARTn_CR1_PS)"), choice(1007, parity_list),
            group("参数5:同步模式[UARTn_CR3]"), choice(1008, sync_mode_list, sync_mode_picks),
            group("参数6:模式"), choice(1009, mode_list, combinable),
            returns(no_return),
            call(),
    };

    static constexpr auto cmd = new_state_call(entry("启用或关闭UARTn"),
        "void UARTn_Cmd(FunctionalState NewState);", off);

    // The module's only switch that opens on "启用".
    static constexpr auto it_config = choice_new_state_call(entry("UARTn中断配置"), "void UARTn_ITConfig(\n"
        "     UARTn_IT_TypeDef UARTn_IT, FunctionalState NewState);", "参数1: 中断类型", interrupt_enable_list, on);

    static constexpr auto half_duplex_cmd = new_state_call(entry("启用或关闭UARTn半双工通信"),
        "void UARTn_HalfDuplexCmd(FunctionalState NewState);", off);

    static constexpr auto irda_config = choice_call(entry("配置红外低功耗模式(UARTn_CR5_IRLP)"),
        "void UARTn_IrDAConfig(UARTn_IrDAMode_TypeDef UARTn_IrDAMode);", "参数1: 模式", irda_mode_list);

    static constexpr auto irda_cmd = new_state_call(entry("启用或关闭红外功能(UARTn_CR5_IREN)"),
        "void UARTn_IrDACmd(FunctionalState NewState);", off);

    static constexpr auto lin_break_detection_config = choice_call(entry("设置LIN断开符检测长度(UARTn_CR4_LBDL)"),
        "void UARTn_LINBreakDetectionConfig(...);", "参数1:长度", lin_break_length_list);

    static constexpr auto lin_cmd = new_state_call(entry("启用或关闭LIN模式(UARTn_CR3_LINEN)"),
        "void UARTn_LINCmd(FunctionalState NewState);", off);

    static constexpr auto smart_card_cmd = new_state_call(entry("启用或关闭智能卡模式(UARTn_CR5_SCEN)"),
        "void UARTn_SmartCardCmd(FunctionalState NewState);", off);

    static constexpr auto smart_card_nack_cmd = new_state_call(entry("启用或关闭智能卡NACK(UARTn_CR5_NACK)"),
        "void UARTn_SmartCardNACKCmd(FunctionalState NewState);", off);

    static constexpr auto wake_up_config = choice_call(entry("设置唤醒方式(UARTn_CR1_WAKE)"),
        "void UARTn_WakeUpConfig(UARTn_WakeUp_TypeDef UARTn_WakeUp);", "1:唤醒方式", wake_up_list);

    static constexpr auto receiver_wake_up_cmd = new_state_call(entry("启用或关闭接收唤醒(UARTn_CR2_RWU)"),
        "void UARTn_ReceiverWakeUpCmd(FunctionalState NewState);", off);

    static constexpr auto receive_data8 = value_read(entry("接收一个8位的数据"),
        "u8 UARTn_ReceiveData8(void);", "返回值：8位无符号值", "u8_data");

    static constexpr auto receive_data9 = value_read(entry("接收一个9位的数据"),
        "u16 UARTn_ReceiveData9(void);", "返回值：16位无符号值", "u16_data");

    static constexpr auto send_data8 = field_call(entry("发送一个8位的数据"),
        "void UARTn_SendData8(u8 Data);", "参数1:8位数据", text_field(1005, "0x00"));

    static constexpr auto send_data9 = field_call(entry("发送一个9位的数据"),
        "void UARTn_SendData9(u16 Data);", "参数1:9位数据", text_field(1005, "0x0000"));

    static constexpr auto send_break = bare_call(entry("发送断开帧(UARTn_CR2_SBK)"),
        "void UARTn_SendBreak(void);");

    static constexpr auto set_address = field_call(entry("设置UARTn的节点的地址(UARTn_CR4_ADD)"),
        "void UARTn_SetAddress(u8 UARTn_Address);", "参数1:8位地址值", text_field(1005, "0x00"));

    static constexpr auto set_guard_time = field_call(entry("设置UARTn的保护时间(UARTn_GTR)"),
        "void UARTn_SetGuardTime(u8 UARTn_GuardTime);", "参数1:8位数据", text_field(1005, "0x00"));

    static constexpr auto set_prescaler = field_call(entry("设置分频值(UARTn_PSCR)"),
        "void UARTn_SetPrescaler(u8 UARTn_Prescaler);", "参数1:8位数据", text_field(1005, "0x00"));

    static constexpr auto get_flag_status = status_query(entry("获得指定标志位置位状态"),
        "FlagStatus UARTn_GetFlagStatus(UARTn_Flag_TypeDef UARTn_FLAG);", "1:标志", flag_list,
        set_status_return, "fs", fs_comment);

    static constexpr auto clear_flag = choice_call(entry("清除指定标志位"),
        "void UARTn_ClearFlag(UARTn_Flag_TypeDef UARTn_FLAG);", "1:标志",
        choice(1004, clearable_flag_list, combinable));

    // The function returns the interrupt's ITStatus, and the return line says so.
    static constexpr auto get_it_status = status_query(entry("获得指定中断触发状态"),
        "ITStatus UARTn_GetITStatus(UARTn_IT_TypeDef UARTn_IT);", "1:中断", interrupt_state_list,
        interrupt_status_return, "its", its_comment);

    static constexpr auto clear_it_pending_bit = choice_call(entry("清除指定的中断标志"),
        "void UARTn_ClearITPendingBit(UARTn_IT_TypeDef UARTn_IT);", "1:中断", pending_interrupt_list);

    // UART2 and UART3 only.
    static constexpr Record lin_config[] = {
        entry("配置LIN"),
            prototype("void UARTn_LINConfig(...);"),
            description(),
            group("参数1:LIN模式"), choice(1004, lin_mode_list),
            group("参数2:自动同步"), choice(1005, lin_auto_sync_list),
            group("参数3:LIN分频数更新方法"), choice(1006, lin_divider_update_list),
            returns(no_return),
            call(),
    };
};

}  // namespace tavrelo::modules
