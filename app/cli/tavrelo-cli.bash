# bash completion for tavrelo-cli: commands, options, entries (MODULE:N and
# function names) and, for snippet, the entry's parameters and tokens.

_tavrelo_cli_option_words()
{
    local common="--library= --casts --help --version --"
    case $1 in
        show) echo "$common --layout" ;;
        snippet) echo "$common --gbk --lf" ;;
        export) echo "$common --format=" ;;
        *) echo "$common" ;;
    esac
}

_tavrelo_cli()
{
    local cur prev words cword
    _init_completion -n := || return

    local library="" command="" entry="" i word options_ended=""
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if [[ -z $options_ended && $word == -- ]]; then
            options_ended=1
        elif [[ -z $options_ended && $word == --library=* ]]; then
            library=$word
        elif [[ -z $options_ended && $word == -* ]]; then
            :
        elif [[ -z $command ]]; then
            command=$word
        elif [[ -z $entry && ($command == show || $command == snippet || $command == search) ]]; then
            entry=$word
        fi
    done

    case $cur in
        --library=*)
            COMPREPLY=($(compgen -W "classic 2.3" -- "${cur#--library=}"))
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
        COMPREPLY=($(compgen -W "list search show snippet export help" -- "$cur"))
        return
    fi
    case $command in
        help)
            COMPREPLY=($(compgen -W "list search show snippet export help" -- "$cur"))
            ;;
        show | snippet)
            if [[ -z $entry ]]; then
                # Entries: the MODULE:N and function name columns of the tree.
                COMPREPLY=($(compgen -W "$("$1" $library list 2>/dev/null |
                    awk '$1 ~ /:/ { print $1; print $NF }')" -- "$cur"))
                __ltrim_colon_completions "$cur"
            elif [[ $command == snippet ]]; then
                # Settings: NAME= for each parameter, and each list's tokens.
                COMPREPLY=($(compgen -W "$("$1" $library show -- "$entry" 2>/dev/null |
                    awk '/^  parameter [0-9]+  / { print $3 "=" }
                         /^    [* ] [^ ]/ { print $1 == "*" ? $2 : $1 }')" -- "$cur"))
                [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace
            fi
            ;;
        search)
            # Any text finds entries; function names are the likeliest.
            if [[ -z $entry ]]; then
                COMPREPLY=($(compgen -W "$("$1" $library list 2>/dev/null |
                    awk '$1 ~ /:/ { print $NF }')" -- "$cur"))
            fi
            ;;
    esac
} &&
    complete -F _tavrelo_cli tavrelo-cli
