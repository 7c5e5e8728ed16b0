# Shared by the scripts that run Windows programs under Wine. Source it, then call
#   wine_session PREFIX_FOLDER
# It makes the Wine prefix there (its first start takes some seconds), sets it up as the tests
# need it, starts one Wine server for the whole run and ends it when the script ends. The
# loader is in $wine_loader.
wine_bin=/usr/lib/wine
wine_loader=$wine_bin/wine64

wine_session() {
  if [ ! -x "$wine_loader" ]; then
    echo "no Wine loader at $wine_loader (scripts/deps.sh installs wine64)" >&2
    return 2
  fi
  mkdir -p "$1"
  export WINEPREFIX=$(realpath "$1")
  export WINEDEBUG=-all
  # No .NET or browser engine to offer: the prefix is made without asking for them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  trap '"$wine_bin/wineserver" -k 2>/dev/null || true' EXIT
  # The programs run on a Windows 10 for a user whose dates and times are not written with "/"
  # and ":". Without a window manager (an X server of the tests has none), Wine's windows are its
  # own: a managed window would wait for a manager's answer each time it is hidden. The server
  # takes the settings when it starts, so it starts again once the prefix is set.
  wine_reg 'HKCU\Software\Wine' Version win10
  wine_reg 'HKCU\Control Panel\International' sShortDate yyyy-MM-dd
  wine_reg 'HKCU\Control Panel\International' sTimeFormat HH.mm.ss
  wine_reg 'HKCU\Software\Wine\X11 Driver' Managed N
  "$wine_bin/wineserver" -k 2>/dev/null || true
  "$wine_bin/wineserver" -w
  # One server for the whole run, so that each program starts without making a new one. Its
  # first program starts Wine's own services, which must not hold the output pipes of a test
  # that happens to come first.
  "$wine_bin/wineserver" -p
  "$wine_loader" cmd /c exit </dev/null >/dev/null 2>&1
}

wine_reg() { # KEY NAME VALUE
  "$wine_loader" reg add "$1" /v "$2" /t REG_SZ /d "$3" /f </dev/null >/dev/null 2>&1
}
