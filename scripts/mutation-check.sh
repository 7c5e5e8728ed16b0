#!/usr/bin/env bash
# Plants one small bug at a time in the edit session and the window code, rebuilds, runs the tests that should notice
# it and reports whether they did. Every file is put back as it was, also when interrupted.
# Usage: scripts/mutation-check.sh [-B BUILD_DIR] [-l] [NAME...]
#   -B   build folder to use (default build-mutation; configured like the normal build)
#   -l   list the mutations and exit
#   NAME run only the mutations with these names (default: all)
set -uo pipefail
cd "$(dirname "$0")/.."

build=build-mutation
list_only=0
while getopts "B:l" opt; do
  case $opt in
    B) build=$OPTARG ;;
    l) list_only=1 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

# One mutation per entry: name | file | text to find (must occur exactly once) | replacement |
# the tests that should fail, separated by commas. "\n" in the texts stands for a line
# break.
mutations=(
  # The file protocol of the edit session.
  "open-keeps-the-changes|src/session/edit_session.cpp|    Open(chosen);\n    SetChangeState(0);|    Open(chosen);|EditSessionTest\\..*,tst_file_commands"
  "cancelled-open-drops-the-changes|src/session/edit_session.cpp|        ShowMarksAgainstFile();\n        return;\n    }\n    Open(chosen);|        SetChangeState(0);\n        return;\n    }\n    Open(chosen);|EditSessionTest\\..*,tst_file_commands"
  "outside-change-saved-over-unasked|src/session/edit_session.cpp|    if (document_->ChangeOnDisk() != TDiskChange::Changed) {\n        return true;\n    }\n    return user_|    return true;\n    return user_|EditSessionTest\\..*,tst_live_file"
  "failed-save-clears-the-changes|src/session/edit_session.cpp|        user_.Tell(TNotice::SaveFailed, error);\n|        user_.Tell(TNotice::SaveFailed, error);\n        SetChangeState(0);\n|EditSessionTest\\..*,tst_file_commands"
  "save-as-keys-stay-with-dialogs|src/session/edit_session.cpp|    capture_.KeysPassThrough = false;\n    return saved;|    return saved;|EditSessionTest\\..*,tst_file_commands"
  "close-ignores-the-edit|src/session/edit_session.cpp|(AskApplyChanges(true) && AskSaveChanges())|(true && AskSaveChanges())|EditSessionTest\\..*,tst_form_keypress,tst_keyboard_capture"
  "close-ignores-a-failed-save|src/session/edit_session.cpp|        return Save();\n|        Save();\n        return true;\n|EditSessionTest\\..*,tst_form_keypress"
  "journal-kept-after-save|src/session/edit_session.cpp|        document_->DropJournal();|        (void)0;|EditSessionTest\\..*,tst_journal"
  "journal-not-offered|src/session/edit_session.cpp|    OfferJournal();\n    if|    if|EditSessionTest\\..*,tst_journal"
  "dialogs-not-in-active-folder|src/session/edit_session.cpp|        dialogFolder_ = ActiveFolder();|        (void)0;|tst_file_commands"
  "out-of-memory-ends-the-program|src/document/pedal_document.cpp|catch (const std::bad_alloc&)|catch (const std::length_error&)|tst_load_out_of_memory"
  # Editing, and the capture's registers.
  "mark-hidden-by-cancel|src/session/edit_session.cpp|    document_->Keys().CancelEdit();\n    EditInput(false, kNoInput);|    document_->Keys().CancelEdit();\n    marks_ = {};\n    EditInput(false, kNoInput);|EditSessionTest\\..*,tst_input_editing"
  "configure-keeps-the-action|src/session/edit_session.cpp|            keys.CurrentKeys()->Clear(); // Configure starts from an empty action|            (void)0;|EditSessionTest\\..*,tst_input_editing"
  "mode-switch-unasked|src/session/edit_session.cpp|editingSteps_ && list->Count() > 0 && !user_.AskSwitchMode()|false|EditSessionTest\\..*,tst_input_commands"
  "undo-during-an-edit|src/session/edit_session.cpp|bool TEditSession::Undo() {\n    if (editing_ |bool TEditSession::Undo() {\n    if (false |EditSessionTest\\..*,tst_input_commands"
  "paste-takes-a-part|src/session/edit_session.cpp|    if (read.Problem == TWholeAction::TProblem::None) {|    if (read.Problem != TWholeAction::TProblem::NoStep) {|EditSessionTest\\..*,tst_input_commands"
  "insert-point-first-of-equals|src/session/edit_session.cpp|if (distance <= bestDistance)|if (distance < bestDistance)|tst_input_commands"
  "last-key-not-reset|src/session/edit_session.cpp|    capture_.LastKeyDown = 0;\n|\n|tst_input_editing,tst_keyboard_capture"
  "previous-key-not-reset|src/session/edit_session.cpp|    capture_.PreviousKey = 0;\n|\n|tst_input_editing,tst_keyboard_capture"
  "held-not-cleared-at-edit|src/session/edit_session.cpp|    capture_.PreviousKey = 0;\n    keys.ClearHeld();|    capture_.PreviousKey = 0;|tst_input_editing,tst_keyboard_capture,tst_special_menu"
  "print-press-reaches-capture|src/ui/keyboard/key_event_filter.cpp|!printPress && HandleKeyEvent|HandleKeyEvent|tst_keyboard_capture"
  # The window and its dialogs.
  "load-failure-without-error-box|src/ui/window/session_dialogs.cpp|        ShowStandardErrorBox(text);\n        ShowUserDialog(QStringLiteral(\"Load file\")|        ShowUserDialog(QStringLiteral(\"Load file\")|tst_file_commands"
  "file-question-not-a-warning|src/ui/window/session_dialogs.cpp|dkWarning);|dkQuestion);|tst_file_commands"
  "no-default-suffix|src/ui/dialogs/file_dialogs.cpp|        dialog->setDefaultSuffix(QStringLiteral(\"txt\"));\n||tst_file_commands"
  "completion-list-left-open|src/ui/dialogs/file_dialogs.cpp|            list->hide();|            (void)list;|tst_file_commands,keyboard_e2e"
  "help-button-does-nothing|src/ui/window/file_bar.cpp|pmHelp->popup(bHelp->mapToGlobal(QPoint(0, 0)));|(void)bHelp;|tst_form_keypress"
  "help-failure-not-told|src/ui/window/help_menu.cpp|if (!OpenFileWithSystem(document)) {|if (!OpenFileWithSystem(document) && false) {|tst_form_keypress"
  "about-failure-not-shown|src/ui/window/help_menu.cpp|        ShowStandardErrorBox(failure.what());|        (void)failure;|tst_form_keypress"
  "window-not-centred|src/ui/window/form_keypress.cpp|        move(frame.topLeft());|        (void)frame;|tst_form_keypress"
  "opener-url-from-text|src/support/system_opener.cpp|QUrl::fromLocalFile(target) : QUrl(target)|QUrl(target) : QUrl(target)|tst_system_opener"
  # The program's start.
  "toolkit-options-refused|src/app/main.cpp|ReadCommandLine(WithoutToolkitOptions(arguments))|ReadCommandLine(arguments)|program_takes_the_toolkits_options"
  "no-unit-search|src/app/start_up.cpp|                           FindUnitDrives(unitPlaces)));|                           std::vector<std::string>{}));|tst_start_up"
  "logs-always-beside-the-program|src/app/start_up.cpp|    if (!IsWritableFolder(AppFolder())) {|    if (false) {|tst_start_up"
  "file-argument-left-relative|src/app/start_up.cpp|QFileInfo(options.positionalArguments().constFirst()).absoluteFilePath()|options.positionalArguments().constFirst()|tst_start_up"
  "no-application-title|src/app/start_up.cpp|    QCoreApplication::setApplicationName(QStringLiteral(\"VM2 Setwright App (Win)\"));\n||tst_start_up"
)

list_names() {
  for m in "${mutations[@]}"; do echo "${m%%|*}"; done
}
if [ "$list_only" -eq 1 ]; then list_names; exit 0; fi

backup=$(mktemp -d)
restore() {
  if [ -n "${current_file:-}" ] && [ -f "$backup/file" ]; then
    cp -p "$backup/file" "$current_file"
  fi
  rm -rf "$backup"
}
trap restore EXIT
trap 'exit 130' INT TERM

# Replaces the one occurrence of FIND in FILE by REPLACE; fails unless there is exactly one.
apply_mutation() { # FILE FIND REPLACE
  FIND=$2 REPLACE=$3 perl -0777 -i -pe '
    BEGIN { ($f, $r) = map { s/\\n/\n/gr } @ENV{qw(FIND REPLACE)}; }
    $n = () = /\Q$f\E/g;
    if ($n != 1) { print STDERR "found $n times\n"; exit 3; }
    s/\Q$f\E/$r/;
  ' "$1"
}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null || exit 1
fi
cmake --build "$build" -j2 >/dev/null || { echo "the unchanged tree does not build"; exit 1; }

export QT_QPA_PLATFORM=offscreen
declare -a report
missed=0
for m in "${mutations[@]}"; do
  IFS='|' read -r name file find replace tests <<<"$m"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  current_file=$file
  cp -p "$file" "$backup/file"
  if ! apply_mutation "$file" "$find" "$replace"; then
    report+=("$name: NOT APPLIED (the text to change is not in $file once)")
    missed=$((missed + 1))
  elif ! cmake --build "$build" -j2 >"$backup/build.log" 2>&1; then
    report+=("$name: does not build")
    missed=$((missed + 1))
  else
    ctest --test-dir "$build" -R "^(${tests//,/|})\$" --output-on-failure >"$backup/test.log" 2>&1
    status=$?
    failed_cases=$(perl -ne '$f{$1} = 1 if /^FAIL!  : (\S+?\(.*?\))/; $f{"e2e: $1"} = 1 if /^FAIL (.*?):/;
      END { print join("; ", sort keys %f) }' "$backup/test.log")
    if ! grep -q "tests passed" "$backup/test.log"; then
      report+=("$name: no test ran ($tests)")
      missed=$((missed + 1))
    elif [ "$status" -ne 0 ]; then
      report+=("$name: caught by ${failed_cases:-$tests}")
    else
      report+=("$name: MISSED (ran $tests)")
      missed=$((missed + 1))
    fi
  fi
  echo "${report[-1]}"
  cp -p "$backup/file" "$file"
  touch "$file"
  current_file=""
done
cmake --build "$build" -j2 >/dev/null

echo "== $((${#report[@]} - missed)) of ${#report[@]} mutations caught"
[ "$missed" -eq 0 ]
