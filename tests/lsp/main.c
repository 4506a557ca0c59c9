/*
 * A short STM8 setup routine of three library calls, read as test input.
 */
#include "stm8s.h"

/* 初始化 */
void setup(void)
{
    GPIO_Init(GPIOB, GPIO_PIN_5 | GPIO_PIN_6, GPIO_MODE_OUT_PP_LOW_FAST);
    GPIO_Init(GPIOD, GPIO_PIN_3, GPIO_MODE_OUT_PP_LOW_FST);
    ITC_SetSoftwarePriority(ITC_IRQ_CAN_RX, ITC_PRIORITYLEVEL_1);
}
