# bash completion for tavrelo-cli: commands, options, entries (MODULE:N and
# function names, typed in any case) and, for snippet, the entry's parameters,
# their values after NAME=, and the tokens of its lists; for explain, files.

_tavrelo_cli_option_words()
{
    local common="--library= --device= --casts --help --version --"
    case $1 in
        search) echo "$common --why" ;;
        show) echo "$common --layout" ;;
        snippet) echo "$common --gbk --lf --strict" ;;
        export) echo "$common --format=" ;;
        read) echo "$common --json" ;;
        explain) echo "$common --json --strict" ;;
        *) echo "$common" ;;
    esac
}

# The entries of the tree that start with $3 in any case: MODULE:N (with
# $4 = all) and function names. A MODULE:N keeps the module as typed, for
# bash replaces only what follows the colon.
_tavrelo_cli_entries()
{
    "$1" $2 list 2>/dev/null | awk -v cur="$3" -v all="${4-}" '
        BEGIN { lcur = tolower(cur); colon = index(cur, ":") }
        $1 ~ /:/ {
            if (all == "all" && index(tolower($1), lcur) == 1)
                print colon ? substr(cur, 1, colon) substr($1, index($1, ":") + 1) : $1
            if (index(tolower($NF), lcur) == 1) print $NF
        }'
}

# The words each parameter of entry $3 takes, as "POSITION NAME WORD" lines
# (NAME "-" where the prototype names none), from show's list rows.
_tavrelo_cli_parameter_words()
{
    "$1" $2 show -- "$3" 2>/dev/null | awk '
        /^  parameter [0-9]+/ { position = $2; name = NF >= 3 ? $3 : "-"; next }
        /^  [^ ]/ { position = ""; next }
        position != "" && /^    [* ] [^ ]/ { print position, name, $1 == "*" ? $2 : $1 }'
}

_tavrelo_cli()
{
    local cur prev words cword
    _init_completion -n := || return

    local library="" command="" entry="" i word options_ended="" given=""
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if [[ -z $options_ended && $word == -- ]]; then
            options_ended=1
        elif [[ -z $options_ended && ($word == --library=* || $word == --device=*) ]]; then
            library+=" $word"  # both change the tree
        elif [[ -z $options_ended && $word == -* ]]; then
            :
        elif [[ -z $command ]]; then
            command=$word
        elif [[ -z $entry && ($command == show || $command == snippet || $command == search) ]]; then
            entry=$word
        elif [[ $word == *=* ]]; then
            given+=" ${word%%[:=]*}"  # a parameter set already, by name or position
        fi
    done

    case $cur in
        --library=*)
            # The editions as the help lists them: "...: classic (the default) or 2.3".
            COMPREPLY=($(compgen -W "$("$1" --help 2>/dev/null | awk '/--library=/ {
                sub(/.*: /, ""); gsub(/\(the default\)| or /, " "); print }')" -- "${cur#--library=}"))
            return
            ;;
        --device=*)
            # The devices as the help lists them, under --device.
            COMPREPLY=($(compgen -W "all $("$1" --help 2>/dev/null |
                awk '/--device=/ { on = 1 } on && /--casts/ { on = 0 } on' | grep -o 'STM8[A-Za-z0-9]*')" \
                -- "${cur#--device=}"))
            return
            ;;
        --format=*)
            COMPREPLY=($(compgen -W "json vscode" -- "${cur#--format=}"))
            return
            ;;
    esac
    if [[ -z $options_ended && $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_tavrelo_cli_option_words "$command")" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "list search show snippet export read explain lsp help" -- "$cur"))
        return
    fi
    case $command in
        help)
            COMPREPLY=($(compgen -W "list search show snippet export read explain lsp help" -- "$cur"))
            ;;
        show | snippet)
            if [[ -z $entry ]]; then
                COMPREPLY=($(_tavrelo_cli_entries "$1" "$library" "$cur" all))
                __ltrim_colon_completions "$cur"
            elif [[ $command == snippet && $cur == *=* ]]; then
                # The values of the parameter named before "=" (by name in any
                # case, or by position); none for text typed with ":=".
                local key=${cur%%=*}
                [[ $key == *: ]] && return
                COMPREPLY=($(_tavrelo_cli_parameter_words "$1" "$library" "$entry" |
                    awk -v key="$key" -v value="${cur#*=}" '
                        ($1 == key || tolower($2) == tolower(key)) &&
                            index(tolower($3), tolower(value)) == 1 { print key "=" $3 }'))
                # bash replaces only what follows the "=".
                if [[ $COMP_WORDBREAKS == *=* ]]; then
                    for i in "${!COMPREPLY[@]}"; do COMPREPLY[i]=${COMPREPLY[i]#*=}; done
                fi
            elif [[ $command == snippet ]]; then
                # NAME= for each parameter not set yet, and each list's tokens.
                COMPREPLY=($(compgen -W "$(_tavrelo_cli_parameter_words "$1" "$library" "$entry" |
                    awk -v given="$given" '
                        BEGIN { n = split(tolower(given), set, " "); for (i = 1; i <= n; i++) done[set[i]] = 1 }
                        $2 != "-" && !done[tolower($2)] && !done[$1] && !named[$2]++ { print $2 "=" }
                        { print $3 }')" -- "$cur"))
                [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace
            fi
            ;;
        explain)
            # C files to read.
            COMPREPLY=($(compgen -f -- "$cur"))
            ;;
        search)
            # Any text finds entries; function names are the likeliest.
            if [[ -z $entry ]]; then
                COMPREPLY=($(_tavrelo_cli_entries "$1" "$library" "$cur"))
            fi
            ;;
    esac
} &&
    complete -F _tavrelo_cli tavrelo-cli
