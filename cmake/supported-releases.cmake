# The Debian releases supported, VERSION CODENAME each: CI's trial tries the
# README's commands on each, and the README names them.
set(SUPPORTED_RELEASES "12 bookworm" "13 trixie")
