#!/usr/bin/env bash
# The bash completion of tavrelo-cli, driven as bash drives it on Tab: the
# line is split into words at COMP_WORDBREAKS, and a reply replaces only what
# follows the last break ("=" or ":") of the word being completed.
# Usage: completion_test.sh COMPLETION_SCRIPT TAVRELO_CLI
set -u
script=$1 cli=$2
helpers=/usr/share/bash-completion/bash_completion
if [[ ! -r $helpers ]]; then
    echo "skipped: bash-completion is not installed"
    exit 77
fi
source "$helpers"
source "$script"
compopt() { :; }  # only bash's own completion may set options
COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'
failures=0

# Splits COMP_LINE into COMP_WORDS as bash does: at blanks, and a run of
# "=" or ":" is a word of its own.
split_line() {
    local line=$1 word="" c i breaks=""
    COMP_WORDS=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ $c == " " ]]; then
            [[ -n $word ]] && COMP_WORDS+=("$word")
            word="" breaks=""
        elif [[ $c == [=:] ]]; then
            [[ -n $word && -z $breaks ]] && COMP_WORDS+=("$word") && word=""
            word+=$c breaks=1
        else
            [[ -n $breaks ]] && COMP_WORDS+=("$word") && word="" breaks=""
            word+=$c
        fi
    done
    COMP_WORDS+=("$word")  # the word being completed, perhaps empty
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
}

# The last word of the line as each reply leaves it, one per line.
completed_words() {
    COMP_LINE="tavrelo-cli $*"
    COMP_POINT=${#COMP_LINE}
    split_line "$COMP_LINE"
    COMPREPLY=()
    _tavrelo_cli "$cli" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local last=${COMP_WORDS[COMP_CWORD]} stem=${*: -1} reply
    [[ $last == *[=:]* ]] && last=""  # the cursor is just after a break
    stem=${stem%"$last"}
    for reply in "${COMPREPLY[@]}"; do echo "$stem$reply"; done
}

# expect WORD ARG...: completing the last ARG can give WORD.
expect() {
    local expected=$1
    shift
    local got
    got=$(completed_words "$@")
    if ! grep -qxF -- "$expected" <<<"$got"; then
        echo "FAIL: tavrelo-cli $* -> [$(echo $got)], expected $expected"
        failures=$((failures + 1))
    fi
}

# refuse WORD ARG...: completing the last ARG never gives WORD.
refuse() {
    local unexpected=$1
    shift
    if completed_words "$@" | grep -qxF -- "$unexpected"; then
        echo "FAIL: tavrelo-cli $* offers $unexpected"
        failures=$((failures + 1))
    fi
}

# Commands, options and their values.
expect snippet sn
expect export ex
expect search sea
expect search help se
expect --layout show --la
expect --why search --w
expect --gbk snippet --g
expect --strict snippet --st
expect --format=vscode export --format=vs
expect --library=2.3 --library=2
expect --device=STM8S003 --device=STM8S00
expect --device=all snippet --device=a
refuse CAN_DeInit --device=STM8S003 show CAN_De
expect CAN_DeInit --device=STM8S208 show CAN_De
# Entries: function names and MODULE:N, in any case.
expect GPIO_Init show GPIO_In
expect GPIO_Init show gpio_in
expect GPIO_Init snippet GPIO_INI
expect TIM4_TimeBaseInit search TIM4_Ti
expect TIM4_TimeBaseInit search tim4_ti
expect GPIO:2 show GPIO:
expect gpio:2 show gpio:
expect Gpio:10 snippet Gpio:1
expect I2C_GetLastEvent --library=2.3 show I2C_GetL
refuse I2C_GetLastEvent show I2C_GetL
# Settings: NAME= once, then the values of that parameter.
expect GPIO_Mode= snippet GPIO_Init GPIO_Mo
expect GPIO_Mode=GPIO_MODE_IN_FL_NO_IT snippet GPIO_Init GPIO_Mode=
refuse GPIO_Mode=GPIO_Mode= snippet GPIO_Init GPIO_Mode=
expect GPIO_Mode=GPIO_MODE_OUT_PP_LOW_FAST snippet GPIO_Init GPIO_Mode=GPIO_MODE_OUT_PP_LOW_F
expect gpio_mode=GPIO_MODE_OUT_PP_LOW_FAST snippet gpio_init gpio_mode=gpio_mode_out_pp_low_f
expect 3=GPIO_MODE_IN_FL_IT snippet GPIO_Init 3=GPIO_MODE_IN_FL_I
refuse GPIO_Init=GPIOA snippet GPIO_Init 3=GPIOA
expect NewState=ENABLE snippet CLK_HSECmd NewState=EN
refuse GPIO_Mode= snippet GPIO_Init GPIO_Mode=GPIO_MODE_IN_FL_IT GPIO_Mo
refuse GPIO_Mode= snippet GPIO_Init 3=1 GPIO_M
expect GPIO_Pin= snippet GPIO_Init GPIO_Mode=GPIO_MODE_IN_FL_IT GPIO_P
refuse 1005:=GPIO_PIN_0 snippet GPIO_Init 1005:=
# Bare tokens.
expect GPIO_PIN_5 snippet GPIO_Init GPIO_PIN_5
expect GPIO_MODE_OUT_PP_LOW_FAST snippet GPIO_Init GPIOB GPIO_MODE_OUT_PP_LOW_F
expect ENABLE snippet CLK_HSECmd EN

if ((failures > 0)); then
    echo "$failures completions wrong"
    exit 1
fi
echo "all completions right"
