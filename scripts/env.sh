# Sourced by ./run and ./test: the environment the web engine needs here.
# Qt WebEngine refuses to start as root unless its sandbox is off; only then is it switched off.
# Chromium, which brisklet-gen --check --engine drives, likewise: the check adds the flags of
# BRISKLET_CHROMIUM_FLAGS to its command line.
if [[ $(id -u) -eq 0 ]]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
  export BRISKLET_CHROMIUM_FLAGS="${BRISKLET_CHROMIUM_FLAGS:-} --no-sandbox"
fi
