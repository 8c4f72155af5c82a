# bash completion for quorva and tapecalc: options, the values of --ui=,
# --scale=, --print=, --format=, --paper=, --by= and --type=, chart files (*.qvx in any case) and
# folders, and files where an option names one. Installed as both programs'
# completion.

# The options both programs take; those ending in "=" take a value.
_qv_options='--ui= --scale= --pictures= --keys= --keys-file= --shot= --trace= --lpt1= --lpt2= --com1= --com2= --help --version'

# The word being completed as the file it names: backslashes taken away
# unless the word is in single quotes (readline has already taken away an
# opening quote).
_qv_unquote() {
  if [[ $2 == \'* ]]; then
    REPLY=$1
  else
    REPLY=$(printf '%s' "$1" | sed 's/\\\(.\)/\1/g')
  fi
}

# COMPREPLY += the words of $1 that begin with $2, without the space after
# a word that ends in "=".
_qv_words() {
  local word
  for word in $1; do
    [[ $word == "$2"* ]] || continue
    COMPREPLY+=("$word")
    [[ $word == *= ]] && compopt -o nospace 2>/dev/null
  done
}

# COMPREPLY += the files and folders that begin with $1; with $2 "charts"
# only chart files, with "folders" only folders. Readline quotes them.
_qv_files() {
  local path
  local -a found
  compopt -o filenames 2>/dev/null
  mapfile -t found < <(compgen -f -- "$1")
  for path in "${found[@]}"; do
    if [[ -d $path ]]; then
      COMPREPLY+=("$path")
    elif [[ $2 == any || ( $2 == charts && ${path,,} == *.qvx ) ]]; then
      COMPREPLY+=("$path")
    fi
  done
}

# The option whose value is being completed ("" for none) in REPLY, and
# the value typed so far ($1 when it is not after "=") in _qv_value. "=" is
# a word of its own to bash.
_qv_option_value() {
  local cword=$COMP_CWORD
  REPLY=
  _qv_value=$1
  if [[ ${COMP_WORDS[cword]} == = ]]; then
    REPLY=${COMP_WORDS[cword - 1]}
    _qv_value=
  elif ((cword > 1)) && [[ ${COMP_WORDS[cword - 1]} == = ]]; then
    REPLY=${COMP_WORDS[cword - 2]}
  fi
}

# True when "--" comes before the word being completed.
_qv_options_ended() {
  local i
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return 0
  done
  return 1
}

# Completes the word $3 of the command line: $1 the program's own options,
# $2 its other words ("charts" for chart files, else a list of them).
_qv_complete() {
  local option value
  COMPREPLY=()
  _qv_option_value "$3"
  option=$REPLY value=$_qv_value
  _qv_unquote "$value" "${COMP_WORDS[COMP_CWORD]}"
  value=$REPLY
  case $option in
    --ui) _qv_words 'auto window terminal headless' "$value" ;;
    --scale) _qv_words 'sharp pixel smooth 1 2 3 4 5 6 7 8' "$value" ;;
    --pictures) _qv_words 'picture describe' "$value" ;;
    --print) _qv_words '1 2 3 4 5 6' "$value" ;;
    --format) _qv_words 'png svg pdf text json html' "$value" ;;
    --paper) _qv_words 'a4 letter' "$value" ;;
    --by) _qv_words 'columns rows' "$value" ;;
    --png) _qv_words 'fast small' "$value" ;;
    --type) _qv_words 'A B C D E F G H I J K L M' "$value" ;;
    --title) ;;
    --keys) ;;
    --examples) _qv_files "$value" folders ;;
    --?*) _qv_files "$value" any ;;
    *)
      if [[ $value == -* ]] && ! _qv_options_ended; then
        _qv_words "$_qv_options $1" "$value"
      elif [[ $2 == charts ]]; then
        _qv_files "$value" charts
      else
        _qv_words "$2" "$value"
      fi
      ;;
  esac
}

_quorva() {
  _qv_complete '--render= --format= --png= --print= --to= --paper= --examples= --import= --export= --describe= --by= --type= --title= --aspect' charts "$2"
}

_tapecalc() {
  _qv_complete '' 'D E' "$2"
}

complete -F _quorva quorva
complete -F _tapecalc tapecalc
