// Tasks as developers put them, in their own words, English or Chinese: the
// function meant must be among the first three hits. Written from the
// modules' vocabulary, one or two phrasings per task, every module.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/search.h"

namespace tavrelo {
namespace {

// A Task pairs a query as typed with the function name that must be among the first three hits.
// The string_views point at literals, which lets the table be constexpr.
struct Task {
    std::string_view query;
    std::string_view meant;
};

// The tasks are grouped by module, with several phrasings for the same function. Many share no
// letters with the name meant, for example "喂狗" for IWDG_ReloadCounter or "printf" for
// UART1_SendData8, so passing depends on more than name matching. The last group holds one-letter
// typos of full names. The list must stay at 150 or more, which the test checks below.
constexpr Task tasks[] = {
    // GPIO
    {"invert pin", "GPIO_WriteReverse"},
    {"toggle led", "GPIO_WriteReverse"},
    {"blink an led", "GPIO_WriteReverse"},
    {"how do i blink a pin", "GPIO_WriteReverse"},
    {"翻转引脚", "GPIO_WriteReverse"},
    {"引脚 翻转", "GPIO_WriteReverse"},
    {"led 闪烁", "GPIO_WriteReverse"},
    {"set pin high", "GPIO_WriteHigh"},
    {"引脚置高", "GPIO_WriteHigh"},
    {"输出高电平", "GPIO_WriteHigh"},
    {"pin low", "GPIO_WriteLow"},
    {"拉低引脚", "GPIO_WriteLow"},
    {"turn on led", "GPIO_WriteHigh"},
    {"read pin", "GPIO_ReadInputPin"},
    {"读取引脚电平", "GPIO_ReadInputPin"},
    {"read button", "GPIO_ReadInputPin"},
    {"读按键", "GPIO_ReadInputPin"},
    {"push pull output", "GPIO_Init"},
    {"推挽输出 初始化", "GPIO_Init"},
    {"configure pin as input", "GPIO_Init"},
    {"开漏输出", "GPIO_Init"},
    {"write port", "GPIO_Write"},
    {"输出到端口", "GPIO_Write"},
    {"read port input", "GPIO_ReadInputData"},
    {"pull-up resistor", "GPIO_ExternalPullUpConfig"},
    {"上拉电阻", "GPIO_ExternalPullUpConfig"},
    {"read output latch", "GPIO_ReadOutputData"},
    // CLK
    {"enable peripheral clock", "CLK_PeripheralClockConfig"},
    {"外设时钟 使能", "CLK_PeripheralClockConfig"},
    {"打开定时器时钟", "CLK_PeripheralClockConfig"},
    {"external crystal", "CLK_HSECmd"},
    {"外部晶振", "CLK_HSECmd"},
    {"switch to hse", "CLK_ClockSwitchConfig"},
    {"时钟切换", "CLK_ClockSwitchConfig"},
    {"system clock divider", "CLK_SYSCLKConfig"},
    {"系统时钟分频", "CLK_SYSCLKConfig"},
    {"hsi divider", "CLK_HSIPrescalerConfig"},
    {"get cpu frequency", "CLK_GetClockFreq"},
    {"主频是多少", "CLK_GetClockFreq"},
    {"clock output pin", "CLK_CCOConfig"},
    {"时钟输出", "CLK_CCOConfig"},
    {"clock security system", "CLK_ClockSecuritySystemEnable"},
    {"时钟安全", "CLK_ClockSecuritySystemEnable"},
    {"trim internal rc", "CLK_AdjustHSICalibrationValue"},
    {"internal oscillator on", "CLK_HSICmd"},
    {"clock source", "CLK_GetSYSCLKSource"},
    // ADC
    {"start adc conversion", "ADC1_StartConversion"},
    {"启动模数转换", "ADC1_StartConversion"},
    {"read adc result", "ADC1_GetConversionValue"},
    {"读取转换结果", "ADC1_GetConversionValue"},
    {"adc 采样 初始化", "ADC1_Init"},
    {"analog watchdog threshold", "ADC1_SetHighThreshold"},
    {"模拟看门狗 上限", "ADC1_SetHighThreshold"},
    {"adc scan mode", "ADC1_ScanModeCmd"},
    {"adc interrupt", "ADC1_ITConfig"},
    {"adc 中断", "ADC1_ITConfig"},
    {"adc end of conversion flag", "ADC1_GetFlagStatus"},
    {"schmitt trigger", "ADC1_SchmittTriggerConfig"},
    {"adc prescaler", "ADC1_PrescalerConfig"},
    {"adc external trigger", "ADC1_ExternalTriggerConfig"},
    {"adc data buffer", "ADC1_DataBufferCmd"},
    // AWU, BEEP
    {"auto wakeup", "AWU_Init"},
    {"自动唤醒 初始化", "AWU_Init"},
    {"calibrate lsi", "AWU_LSICalibrationConfig"},
    {"idle mode", "AWU_IdleModeEnable"},
    {"buzzer on", "BEEP_Cmd"},
    {"蜂鸣器 响", "BEEP_Cmd"},
    {"beep frequency", "BEEP_Init"},
    // CAN
    {"can filter", "CAN_FilterInit"},
    {"can 过滤器", "CAN_FilterInit"},
    {"send can message", "CAN_Transmit"},
    {"can 发送报文", "CAN_Transmit"},
    {"receive can frame", "CAN_Receive"},
    {"can 接收", "CAN_Receive"},
    {"can sleep", "CAN_Sleep"},
    {"can error code", "CAN_GetLastErrorCode"},
    {"release fifo", "CAN_FIFORelease"},
    {"pending messages", "CAN_MessagePending"},
    {"cancel transmission", "CAN_CancelTransmit"},
    {"received id", "CAN_GetReceivedId"},
    {"can timestamp", "CAN_GetMessageTimeStamp"},
    // EXTI
    {"external interrupt rising edge", "EXTI_SetExtIntSensitivity"},
    {"外部中断 下降沿", "EXTI_SetExtIntSensitivity"},
    {"interrupt on falling edge", "EXTI_SetExtIntSensitivity"},
    {"按键中断 触发方式", "EXTI_SetExtIntSensitivity"},
    {"tli sensitivity", "EXTI_SetTLISensitivity"},
    // FLASH
    {"eeprom", "FLASH_Unlock"},
    {"unlock eeprom", "FLASH_Unlock"},
    {"解锁 数据存储器", "FLASH_Unlock"},
    {"write eeprom byte", "FLASH_ProgramByte"},
    {"eeprom 写入一个字节", "FLASH_ProgramByte"},
    {"read eeprom", "FLASH_ReadByte"},
    {"读 eeprom", "FLASH_ReadByte"},
    {"erase flash byte", "FLASH_EraseByte"},
    {"擦除", "FLASH_EraseByte"},
    {"lock flash", "FLASH_Lock"},
    {"write option byte", "FLASH_ProgramOptionByte"},
    {"选项字节 编程", "FLASH_ProgramOptionByte"},
    {"erase block", "FLASH_EraseBlock"},
    {"wait for flash", "FLASH_WaitForLastOperation"},
    {"program a 32 bit word", "FLASH_ProgramWord"},
    {"boot size", "FLASH_GetBootSize"},
    // I2C
    {"i2c start condition", "I2C_GenerateSTART"},
    {"iic 起始信号", "I2C_GenerateSTART"},
    {"i2c stop", "I2C_GenerateSTOP"},
    {"iic 停止位", "I2C_GenerateSTOP"},
    {"i2c send address", "I2C_Send7bitAddress"},
    {"iic 发送地址", "I2C_Send7bitAddress"},
    {"i2c ack", "I2C_AcknowledgeConfig"},
    {"iic 应答", "I2C_AcknowledgeConfig"},
    {"i2c check event", "I2C_CheckEvent"},
    {"i2c read byte", "I2C_ReceiveData"},
    {"i2c write byte", "I2C_SendData"},
    {"twi init", "I2C_Init"},
    {"clock stretching", "I2C_StretchClockCmd"},
    {"general call", "I2C_GeneralCallCmd"},
    // ITC
    {"interrupt priority", "ITC_SetSoftwarePriority"},
    {"设置中断优先级", "ITC_SetSoftwarePriority"},
    {"priority", "ITC_SetSoftwarePriority"},
    {"get interrupt priority", "ITC_GetSoftwarePriority"},
    {"nvic priority", "ITC_SetSoftwarePriority"},
    // IWDG, WWDG, RST
    {"watchdog refresh", "IWDG_ReloadCounter"},
    {"看门狗 刷新", "IWDG_ReloadCounter"},
    {"喂狗", "IWDG_ReloadCounter"},
    {"feed the dog", "IWDG_ReloadCounter"},
    {"kick watchdog", "IWDG_ReloadCounter"},
    {"start watchdog", "IWDG_Enable"},
    {"启动看门狗", "IWDG_Enable"},
    {"watchdog timeout", "IWDG_SetPrescaler"},
    {"iwdg reload value", "IWDG_SetReload"},
    {"看门狗 预分频", "IWDG_SetPrescaler"},
    {"window watchdog window", "WWDG_SetWindowValue"},
    {"窗口看门狗 窗口值", "WWDG_SetWindowValue"},
    {"wwdg refresh", "WWDG_SetCounter"},
    {"software reset", "WWDG_SWReset"},
    {"软件复位 看门狗", "WWDG_SWReset"},
    {"reset flag", "RST_GetFlagStatus"},
    {"复位原因", "RST_GetFlagStatus"},
    {"clear reset flag", "RST_ClearFlag"},
    // SPI
    {"spi send byte", "SPI_SendData"},
    {"spi 发送数据", "SPI_SendData"},
    {"spi receive", "SPI_ReceiveData"},
    {"spi clock polarity", "SPI_Init"},
    {"spi 初始化 主机", "SPI_Init"},
    {"spi crc", "SPI_CalculateCRCCmd"},
    {"chip select software", "SPI_NSSInternalSoftwareCmd"},
    {"spi bidirectional", "SPI_BiDirectionalLineConfig"},
    {"spi busy flag", "SPI_GetFlagStatus"},
    // Timers
    {"timer interrupt", "TIM1_ITConfig"},
    {"定时中断", "TIM1_ITConfig"},
    {"定时器中断 使能", "TIM1_ITConfig"},
    {"tim4 update interrupt", "TIM4_ITConfig"},
    {"timer period", "TIM1_TimeBaseInit"},
    {"定时器 周期", "TIM1_TimeBaseInit"},
    {"tim4 delay", "TIM4_TimeBaseInit"},
    {"timer4 prescaler", "TIM4_PrescalerConfig"},
    {"定时器4 预分频", "TIM4_PrescalerConfig"},
    {"pwm duty", "TIM1_SetCompare1"},
    {"设置占空比", "TIM1_SetCompare1"},
    {"比较值", "TIM1_SetCompare1"},
    {"tim2 compare", "TIM2_SetCompare1"},
    {"pwm output", "TIM1_OC1Init"},
    {"pwm 输出 通道1", "TIM1_OC1Init"},
    {"tim2 pwm channel 1", "TIM2_OC1Init"},
    {"input capture", "TIM1_ICInit"},
    {"输入捕获", "TIM1_ICInit"},
    {"read capture value", "TIM1_GetCapture1"},
    {"measure pwm input", "TIM1_PWMIConfig"},
    {"dead time", "TIM1_BDTRConfig"},
    {"死区时间", "TIM1_BDTRConfig"},
    {"main output enable", "TIM1_CtrlPWMOutputs"},
    {"encoder mode", "TIM1_EncoderInterfaceConfig"},
    {"编码器", "TIM1_EncoderInterfaceConfig"},
    {"one pulse mode", "TIM1_SelectOnePulseMode"},
    {"单脉冲", "TIM1_SelectOnePulseMode"},
    {"auto reload value", "TIM1_SetAutoreload"},
    {"tim4 自动重装", "TIM4_SetAutoreload"},
    {"read counter", "TIM1_GetCounter"},
    {"tim3 计数器 读取", "TIM3_GetCounter"},
    {"start timer", "TIM1_Cmd"},
    {"启动定时器4", "TIM4_Cmd"},
    {"tim4 clear update flag", "TIM4_ClearFlag"},
    {"清除定时器4中断标志", "TIM4_ClearITPendingBit"},
    {"hall sensor", "TIM1_SelectHallSensor"},
    {"count down", "TIM1_CounterModeConfig"},
    {"external clock mode", "TIM1_ETRClockMode1Config"},
    {"timer overflow flag", "TIM1_GetFlagStatus"},
    {"software event", "TIM1_GenerateEvent"},
    {"basic timer", "TIM4_DeInit"},
    // UART
    {"usart", "UART1_DeInit"},
    {"serial init", "UART1_Init"},
    {"串口初始化", "UART1_Init"},
    {"baud rate", "UART1_Init"},
    {"波特率", "UART1_Init"},
    {"uart2 baud", "UART2_Init"},
    {"send a byte over serial", "UART1_SendData8"},
    {"串口发送一个字节", "UART1_SendData8"},
    {"printf", "UART1_SendData8"},
    {"串口接收", "UART1_ReceiveData8"},
    {"serial receive byte", "UART1_ReceiveData8"},
    {"串口1 中断", "UART1_ITConfig"},
    {"uart rx interrupt", "UART1_ITConfig"},
    {"串口2 中断", "UART2_ITConfig"},
    {"uart3 9bit send", "UART3_SendData9"},
    {"half duplex", "UART1_HalfDuplexCmd"},
    {"红外", "UART1_IrDACmd"},
    {"smart card", "UART1_SmartCardCmd"},
    {"send break", "UART1_SendBreak"},
    {"uart flag", "UART1_GetFlagStatus"},
    {"串口 清除标志", "UART1_ClearFlag"},
    {"lin mode", "UART1_LINCmd"},
    {"uart address", "UART1_SetAddress"},
    // Typos in names
    {"GPIO_Intt", "GPIO_Init"},
    {"UART1_SendDta8", "UART1_SendData8"},
    {"TIM4_ClearFalg", "TIM4_ClearFlag"},
    {"ADC1_StrtConversion", "ADC1_StartConversion"},
};

// Misses are collected instead of failing on the first, so one run reports every task that fell
// out of the top three, and a few misses are allowed in total.
TEST(SearchTasks, PutsTheFunctionMeantAmongTheFirstThree) {
    std::vector<std::string> misses;
    for (const Task& task : tasks) {
        // The search runs on the program's own catalogue with no settings passed, so every query
        // is judged in the same edition and without a device, exactly as written in the table.
        const auto hits = search(catalogue(), task.query);
        std::vector<std::string_view> top;
        // Up to three function names are kept; fewer when the search finds fewer, including none
        // at all, which the message reports as "nothing".
        for (std::size_t i = 0; i < hits.size() && i < 3; ++i) top.push_back(hits[i].entry.function());
        // Each name is compared exactly and with case, as a string_view. The miss line records the
        // query, the function meant and the first hit, so a maintainer can see what outranked it.
        if (std::find(top.begin(), top.end(), task.meant) == top.end())
            misses.push_back(std::string(task.query) + " → " + std::string(task.meant) + " (first: " +
                             (top.empty() ? std::string("nothing") : std::string(top[0])) + ")");
    }
    const std::size_t count = std::size(tasks);
    // With at least 150 tasks, the one-in-twenty allowance below is judged over many queries, so a
    // few misses stay a small share.
    EXPECT_GE(count, 150u);
    std::string listed;
    for (const std::string& miss : misses) listed += "\n  " + miss;
    // Up to one miss in twenty passes. Multiplying avoids the rounding of count / 20: with 150
    // tasks, 7 misses pass (140 ≤ 150) and 8 fail (160 > 150).
    EXPECT_LE(misses.size() * 20, count) << misses.size() << " of " << count << " missed:" << listed;
    // The EXPECT message appears only on failure. Printing here also lists the misses of a passing
    // run, so a drift inside the allowance is still visible.
    if (!misses.empty()) std::cout << misses.size() << " of " << count << " missed:" << listed << '\n';
}

}  // namespace
}  // namespace tavrelo
