# Sourced by ./run and ./test: the environment the web engine needs here.
# Qt WebEngine refuses to start as root unless its sandbox is off; only then is it switched off.
if [[ $(id -u) -eq 0 ]]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
