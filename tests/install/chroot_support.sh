# Shared by the tests that run in a copy of the fresh Debian (debian_base.sh): sourced, with
# $base and $root set. Copies the base into $root, mounts /proc there (the game finds its data
# folder from /proc/self/exe) and undoes both at exit.
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root for chroot"; exit 77; }
[ -x "$base/bin/sh" ] || fail "no fresh Debian at $base (debian_base.sh makes it)"
cleanup() {
  mountpoint -q "$root/proc" 2>/dev/null && umount "$root/proc"
  rm -rf "$root"
}
cleanup
trap cleanup EXIT
cp -a "$base" "$root"
mount -t proc proc "$root/proc"
# Debian's PATH for a user (/etc/login.defs) has /usr/games.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
# Runs a command in the copy as root, with a clean environment.
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=$user_path DEBIAN_FRONTEND=noninteractive "$@"; }
