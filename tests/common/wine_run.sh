# Shared by the scripts that run the Windows programs under Wine. Source it (after
# xvfb_session.sh), set $patience, and call begin_wine_run: a scratch folder ($work), an X
# server and a Wine prefix of the run's own, all ended when the script ends.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-session.sh"

begin_wine_run() {
  begin_scratch
  start_xvfb || return 1
  wine_session "$work/wine" || return 1
  trap '"$wine_bin/wineserver" -k 2>/dev/null; end_session' EXIT
}
