#!/usr/bin/env bash
# The bash completion of tavrelo-cli, driven as bash drives it on Tab.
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
failures=0

# expect COMPLETION WORD...: completing the last word offers COMPLETION.
expect() {
    local expected=$1
    shift
    COMP_WORDS=(tavrelo-cli "$@")
    COMP_CWORD=$#
    COMP_LINE="tavrelo-cli $*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tavrelo_cli "$cli" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got=" ${COMPREPLY[*]-} "
    if [[ $got != *" $expected "* ]]; then
        echo "FAIL: tavrelo-cli $* -> [${COMPREPLY[*]-}], expected $expected"
        failures=$((failures + 1))
    fi
}

expect snippet sn
expect export ex
expect search sea
expect search help se
expect TIM4_TimeBaseInit search TIM4_Ti
expect --layout show --la
expect --gbk snippet --g
expect vscode export --format=vs
expect 2.3 --library=2
expect GPIO_Init show GPIO_In
expect 2 show GPIO:  # bash replaces what follows the colon
expect GPIO_Mode= snippet GPIO_Init GPIO_Mo
expect GPIO_PIN_5 snippet GPIO_Init GPIO_PIN_5
expect GPIO_MODE_OUT_PP_LOW_FAST snippet GPIO_Init GPIOB GPIO_MODE_OUT_PP_LOW_F
expect ENABLE snippet CLK_HSECmd EN

if ((failures > 0)); then
    echo "$failures completions wrong"
    exit 1
fi
echo "all completions right"
