// The choice boxes whose parameter takes several values OR-ed together: those
// the library's checks or documentation accept as a combination (or as one of
// a few listed combinations), and the GPIO pin boxes of the write and read
// functions, which the library does not check and firmware ORs widely.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/panel_view.h"

namespace tavrelo {
namespace {

std::set<std::pair<std::string, int>> combinable_boxes() {
    std::set<std::pair<std::string, int>> boxes;
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : *module)
            for (const Group& group : panel_view(entry).groups)
                for (const Control& control : group.controls)
                    if (const auto* box = std::get_if<ChoiceBox>(&control); box && box->combinable)
                        boxes.emplace(std::string(entry.function()), box->id);
    return boxes;
}

TEST(CombinableBoxes, ExactlyTheParametersThatTakeACombination) {
    const std::set<std::pair<std::string, int>> expected = {
        {"CAN_Init", 1004}, {"CAN_ITConfig", 1004},
        {"GPIO_Init", 1005}, {"GPIO_WriteHigh", 1005}, {"GPIO_WriteLow", 1005},
        {"GPIO_WriteReverse", 1005}, {"GPIO_ReadInputPin", 1005}, {"GPIO_ExternalPullUpConfig", 1005},
        // Not I2C_CheckEvent: its listed combinations add a flag its box does not offer.
        {"I2C_ITConfig", 1004}, {"I2C_ClearFlag", 1004}, {"I2C_ClearITPendingBit", 1004},
        {"TIM1_ITConfig", 1004}, {"TIM1_GenerateEvent", 1004}, {"TIM1_ClearFlag", 1004},
        {"TIM1_ClearITPendingBit", 1004},
        {"TIM2_ITConfig", 1004}, {"TIM2_GenerateEvent", 1004}, {"TIM2_ClearFlag", 1004},
        {"TIM2_ClearITPendingBit", 1004},
        {"TIM3_ITConfig", 1004}, {"TIM3_GenerateEvent", 1004}, {"TIM3_ClearFlag", 1004},
        {"TIM3_ClearITPendingBit", 1004},
        {"TIM4_ITConfig", 1004},  // TIM4 clears and generates one at a time
        {"TIM5_ITConfig", 1004}, {"TIM5_GenerateEvent", 1004}, {"TIM5_ClearFlag", 1004},
        {"TIM5_ClearITPendingBit", 1004},
        {"TIM6_ITConfig", 1004}, {"TIM6_GenerateEvent", 1004}, {"TIM6_ClearFlag", 1004},
        {"TIM6_ClearITPendingBit", 1004},
        {"UART1_Init", 1008}, {"UART1_Init", 1009}, {"UART1_ClearFlag", 1004},
        {"UART2_Init", 1008}, {"UART2_Init", 1009}, {"UART2_ClearFlag", 1004},
        {"UART3_Init", 1009}, {"UART3_ClearFlag", 1004},  // UART3 has no synchronous mode
    };
    EXPECT_EQ(combinable_boxes(), expected);
}

}  // namespace
}  // namespace tavrelo
